/*
 * Takes a sticker from its idle glow through one tap to its flight home. Init must come first,
 * since it opens the sticker to the tap and stores what the flight and the event need. The event
 * is raised at the landing, not at the tap, and the controller that listens saves the sticker only
 * then.
 */
#include "game/progression/eggs/CollectableEggRewardsSticker.h"

#include "engine/animation/Tween.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "game/core/audio/SoundController.h"

REGISTER(CollectableEggRewardsSticker)

namespace {

constexpr float FIRST_GLOW_SCALE = 0.85f;
constexpr float SECOND_GLOW_SCALE = 0.5f;
constexpr float GLOW_TURN_TIME = 9;
constexpr float GLOW_PULSE_TIME = 1;
constexpr float POP_TIME = 0.3f;
constexpr float SHRINK_TIME = 0.5f;

}  // namespace

void CollectableEggRewardsSticker::Init(const LockedEggRewardAnimal& reward, Vec2 home, int stickerIndex,
                                        int maxCount) {
  lockedAnimal = reward;
  flyOutPos = home;
  index = stickerIndex;
  maxStickersCount = maxCount;
  // The trail stays off until the tap, so that it marks only the flight home.
  trail->Object().SetActive(false);
  isInteractable = true;
  PlayIdleAnimation();
}

void CollectableEggRewardsSticker::SetSprite(const Asset<Sprite>& sprite) { sticker->SetSprite(sprite); }

void CollectableEggRewardsSticker::PlayIdleAnimation() {
  glowEffect1->Object().SetLocalScale(FIRST_GLOW_SCALE);
  glowEffect2->Object().SetLocalScale(SECOND_GLOW_SCALE);
  Tween::RotateBy(glowEffect1, 360, GLOW_TURN_TIME).Repeat();
  Tween::RotateBy(glowEffect2, -360, GLOW_TURN_TIME).Repeat();
  Tween::Scale(glowEffect1, glowEffectScale, GLOW_PULSE_TIME).PingPong();
  // Half a second later and twice as slow as the first glow, so the two do not pulse together.
  Tween::Scale(glowEffect2, glowEffectScale, 2 * GLOW_PULSE_TIME).Delay(GLOW_PULSE_TIME / 2).PingPong();
}

void CollectableEggRewardsSticker::OnPointerClick(const PointerEvent&) {
  // Taps before Init and during the flight end here, so one Init gives at most one OnStickerClick.
  if (!std::exchange(isInteractable, false)) return;
  Explode();
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
  trail->Object().SetActive(true);
  Tween::CancelAll(this);
  Tween::Scale(this, glowEffectScale, POP_TIME).Ease(EaseType::easeInBounce);
  Tween::Scale(this, stickerExitScale, SHRINK_TIME).Delay(POP_TIME);
  // The flight lasts 0.8 s, which is the 0.3 s pop and the 0.5 s shrinking together, so size and
  // place settle at the same moment.
  Tween::Move(this, {flyOutPos, Object().Position().z}, POP_TIME + SHRINK_TIME)
      .Ease(EaseType::easeOutSine)
      .OnComplete(this, [this] {
        Object().SetActive(false);
        Explode();
        OnStickerClick.Raise(lockedAnimal, index, maxStickersCount);
      });
}

// Called at the tap and again at the landing, each time from the sticker's place at that moment.
// The effect gets no parent, so it plays on after the sticker is switched off.
void CollectableEggRewardsSticker::Explode() const {
  Instantiate(explodeEffect,
              {.position = Vec3(Object().Position().x, Object().Position().y - explodeEffectYOffset, 0)});
}
