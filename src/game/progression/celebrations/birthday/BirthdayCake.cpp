/*
 * Drops a cake with the right candles, plays its animations in turn and wobbles it when tapped.
 * OnLoaded looks up the candle skins, Initialize notes the resting place and scale, and Spawn
 * relies on both. The drop ends in OnCakeLanded, whose candle animation clears isCakeSpawning;
 * until then a tap makes only its sound.
 */
#include "game/progression/celebrations/birthday/BirthdayCake.h"

#include "engine/animation/Tween.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"

REGISTER(BirthdayCake)

namespace {

constexpr float DROP_TIME = 1.15f;
constexpr float LANDING_Z = -3.45f;
// A tap: it goes wide, then tall, and settles.
constexpr float SQUASH_TIME = 0.4f;
constexpr float SQUASH_AMOUNT = 0.1f;
constexpr float TAP_VOLUME = 0.5f;

}  // namespace

void BirthdayCake::OnLoaded() {
  const auto find = [this](const std::string& name) {
    SharedSkin skin = skeleton->Data()->FindSkin(name);
    if (!skin) throw BadContent("the cake has no skin '" + name + "'");
    return skin;
  };
  for (const std::string& name : candleSkinNames) candleSkins.push_back(find(name));
  finalCandleSkin = find(finalCandleSkinName);
}

void BirthdayCake::Initialize() {
  cakeInitialPosition = Object().LocalPosition();
  cakeInitialScale = Object().LocalScale();
  Object().SetActive(false);
  // The skeleton keeps this one skin, and SetCakeCandles refills it for each party.
  skeleton->GetSkeleton().SetSkin(cakeSkin);
}

void BirthdayCake::Spawn(float x, float cakeHeight, int age) {
  isCakeSpawning = true;
  squash = 0;
  SetCakeCandles(age);
  // A wobble still running from a tap would fight the new growth over the scale.
  Tween::CancelAll(this);
  Object().SetActive(true);
  Object().SetPosition({x, cakeInitialPosition.y, cakeInitialPosition.z});
  Object().SetLocalScale(0);
  Tween::Scale(this, cakeInitialScale, DROP_TIME);
  Tween::Move(this, {x, cakeHeight, LANDING_Z}, DROP_TIME)
      .Ease(EaseType::easeOutBounce)
      .OnComplete(this, &BirthdayCake::OnCakeLanded);
}

void BirthdayCake::SetCakeCandles(int age) const {
  cakeSkin->Clear();
  // With 5 candle skins, age 5 adds skins 0 to 4, while age 6 adds only the final one.
  if (age > std::ssize(candleSkins)) {
    cakeSkin->AddSkin(*finalCandleSkin);
  } else {
    for (int year = 0; year < age; ++year) cakeSkin->AddSkin(*candleSkins[static_cast<size_t>(year)]);
  }
  skeleton->GetSkeleton().SetSlotsToSetupPose();
  skeleton->Play(emptyCakeAnimation, true);
}

void BirthdayCake::OnCakeLanded() {
  skeleton->Play(appearCakeCandlesAnimation)->completed.Add(this, [this] { isCakeSpawning = false; });
  skeleton->State().AddAnimation(0, burnCakeCandlesAnimation, true);
}

float BirthdayCake::BlowOutCandles() const {
  skeleton->Play(blowCakeCandlesAnimation);
  skeleton->State().AddAnimation(0, blownOutCakeCandlesAnimation, true);
  // The time covers one pass of the looping blown-out animation too.
  return blowCakeCandlesAnimation.Duration() + blownOutCakeCandlesAnimation.Duration();
}

void BirthdayCake::OnTouch(const SharedTouch& touch) {
  Touchable::OnTouch(touch);
  OnTouchEnd();  // A tap is all it waits for.
  PlaySoundAt(*this, InteractionSounds::PickAnObject, {.volume = TAP_VOLUME});
  if (isCakeSpawning) return;  // It is still dropping and growing.
  Tween::CancelAll(this);
  Tween::Value(this, 0, 1, SQUASH_TIME).OnUpdate(this, [this](float time) {
    // At time 0.25 the squash is 0.1 * 1 * 0.75 = 0.075, so wider; at 0.75 it is -0.025, so
    // taller. The last factor brings it to 0 at the end, which restores the initial scale.
    squash = SQUASH_AMOUNT * std::sin(time * 2 * Math::PI) * (1 - time);
    Object().SetLocalScale(cakeInitialScale * Vec3(1 + squash, 1 - squash, 1));
  });
}

float BirthdayCake::Eat() const { return skeleton->Play(eatCakeAnimation)->Duration(); }
