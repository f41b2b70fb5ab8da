/*
 * Takes a rider from choosing fruits to drinking a cup. If juice is left from before, it is served
 * at once; otherwise the fruits appear, and a press of the button or a spell of inactivity leads
 * to StartBlending, which mixes the colour and runs the blending and serving routine. `isWorking`
 * and `autoBlendStart` keep these ways in from overlapping. The fill level and the colour are kept
 * in the player's data, so the blender looks the same after Init.
 */
#include "game/toys/smoothie/ToySmoothieMaker.h"

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/util/CollectionExtensions.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/parts/DraggableToyPartTarget.h"
#include "game/toys/smoothie/SmoothieMakerParts.h"

REGISTER(ToySmoothieMaker)

namespace {

// Separate tracks let the blender, the cup and the button play at the same time.
constexpr int BLENDER_TRACK = 0;
constexpr int CUP_TRACK = 1;
constexpr int BUTTON_TRACK = 2;

constexpr float BUBBLE_INTENSITY_WORKING = 4;
constexpr float INGREDIENT_SHOW_DELAY = 0.075f;
constexpr float BUTTON_RELEASE_DELAY = 0.2f;
constexpr float MAX_AUTO_MOVE_DELAY = 0.65f;
constexpr float AUTO_BLEND_DELAY = 1.5f;
constexpr float MOTOR_DELAY = 0.4f;
constexpr float FRUIT_FADE_DELAY = 2;
constexpr float FRUIT_FADE_TIME = 3;
constexpr float FRUIT_SINK_TIME = 4;
constexpr float CUP_PAUSE = 0.5f;
constexpr float LAUGH_TIME = 2;
// A pouring animation has brought the juice to its new level by this share of its length.
constexpr float POURED = 0.9f;

// The enum's values serve as numbers of cups. Drinking takes 1 off and casts back, so the levels
// have to be consecutive.
int CupsIn(SmoothieMakerFill fill) { return static_cast<int>(fill); }

}  // namespace

void ToySmoothieMaker::Init() {
  if (!bubbleSprites.empty()) bubbleParticles->sprite = Random::Pick(bubbleSprites);
  ToyBase::Init();
  skeletonAnimation->Play(cupEmpty, true, CUP_TRACK);
  const PlayerDataManager& player = PlayerDataManager::Instance();
  fillAmount = player.SmoothieMakerFillAmount();
  SetColor(player.SmoothieMakerColor());
  SetInitialFill();
}

void ToySmoothieMaker::SetInitialFill() {
  if (fillAmount == SmoothieMakerFill::Small || fillAmount == SmoothieMakerFill::Medium) {
    // A part-filled blender is shown by the end of the pouring that leads to that level: Medium by
    // the one poured from Full, Small by the one poured from Medium. A pouring of 2 seconds is set
    // to 1.8.
    const AnimationRef& pouring = fillAmount == SmoothieMakerFill::Small ? makerUsing02 : makerUsing01;
    skeletonAnimation->Play(pouring, false, BLENDER_TRACK)->SetTrackTime(POURED * pouring.Duration());
  } else {
    skeletonAnimation->Play(fillAmount == SmoothieMakerFill::Full ? makerFull : makerEmpty, true, BLENDER_TRACK);
  }
  PlayBubbleParticles(static_cast<float>(CupsIn(fillAmount)));
}

void ToySmoothieMaker::PlayBubbleParticles(float rate) {
  bubbleParticles->rate = rate;
  rate > 0 ? bubbleParticles->Play() : bubbleParticles->Stop();
}

void ToySmoothieMaker::SetColor(Color color) {
  juiceColor = color;
  for (const std::string& slot : tintableSlots) skeletonAnimation->GetSkeleton().SetSlotColor(slot, color);
  juiceParticles->color = Gradient(color, color);
}

void ToySmoothieMaker::EndEquip() {
  ToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
  // What an earlier blend left is served without asking for fruits. Setting isWorking first keeps
  // the button from starting a blend meanwhile.
  if (fillAmount != SmoothieMakerFill::Empty) {
    isWorking = true;
    work = StartRoutine(Serve());
    return;
  }
  for (size_t i = 0; i < ingredients.size(); ++i) {
    ingredients[i]->Show(static_cast<float>(i) * INGREDIENT_SHOW_DELAY, 1);
  }
}

void ToySmoothieMaker::EquipedUpdate() {
  // During a blend, or while a delayed one is awaited, neither the base's update nor the
  // inactivity check runs.
  if (isWorking || autoBlendStart) return;
  ToyBase::EquipedUpdate();
  if (inactivityTimer >= autoUseAfterInactivityTime) AutoAddIngredients(true);
}

void ToySmoothieMaker::PlayButtonClick() {
  skeletonAnimation->Play(buttonClick, false, BUTTON_TRACK);
  skeletonAnimation->State().AddAnimation(BUTTON_TRACK, buttonRelease, false, BUTTON_RELEASE_DELAY);
}

void ToySmoothieMaker::AutoAddIngredients(bool force) {
  if (isWorking || !IsEquipped()) return;
  PlayButtonClick();
  // Unless forced, what is already in the blender is used as it is.
  if (ingredientTarget->HasParts() && !force) return StartBlending();

  // Holds EquipedUpdate back until the blend, and lets StartBlending go ahead even with nothing in
  // the target, where it would otherwise call this function again.
  autoBlendStart = true;
  ResetInactivityTimer();
  int count = Random::Range(1, static_cast<int>(ingredients.size()));
  for (const Ref<SmoothieMakerFruit>& fruit : CollectionExtensions::GetShuffledCopy(ingredients)) {
    fruit->Col().SetEnabled(false);
    // The count drops for each fruit looked at, even one that is already in. With a count of 2 and
    // the first fruit in the blender, just one more is sent. The colliders of all are off by then,
    // so none can be dragged away.
    if (count-- <= 0 || fruit->InTargetArea() || ingredientTarget->IsFull()) continue;
    fruit->AutoMoveToTarget(ingredientTarget->AddPartAndGetPos(*fruit), Random::Range(0.f, MAX_AUTO_MOVE_DELAY), true);
  }
  // The last fruit sets off after 0.65 seconds at most, which leaves it at least 0.85 to arrive.
  CallAfter(AUTO_BLEND_DELAY, &ToySmoothieMaker::StartBlending);
}

void ToySmoothieMaker::StartBlending() {
  // A press can come before the delayed call from AutoAddIngredients. Whichever is second finds
  // isWorking set and does nothing.
  if (isWorking || !IsEquipped()) return;
  if (!ingredientTarget->HasParts() && !autoBlendStart) return AutoAddIngredients(true);
  animal->PlayAnimation(Anims().interested.left, true);
  autoBlendStart = false;
  isWorking = true;
  // Has to come before HideIngredients, because it reads which fruits lie in the target, and
  // hiding moves those to another parent.
  MixColor();
  HideIngredients();
  work = StartRoutine(BlendAndServe());
}

void ToySmoothieMaker::MixColor() {
  std::vector<SmoothieFruitColorData> colors;
  for (const Ref<SmoothieMakerFruit>& fruit : ingredients) {
    if (fruit->InTargetArea()) colors.push_back(fruit->FruitColor());
  }
  SetColor(MixSmoothieColor(colors, colorMixes));
  PlayerDataManager::Instance().SetSmoothieMakerColor(juiceColor);
}

void ToySmoothieMaker::HideIngredients() {
  // An earlier shrinking may still be running, or may have left the scale at 0. It is cancelled
  // before the scale is put back, or it would go on shrinking the bottom under the new fruits.
  Tween::CancelAll(blenderBottom);
  blenderBottom->SetLocalScale(1);
  float delay = 0;
  // Goes backwards, so the last fruit shown is the first to hide. The delay grows for those in the
  // blender too: with four fruits the steps are 0, 0.075, 0.15 and 0.225, and one in the blender
  // leaves a gap.
  for (auto next = ingredients.rbegin(); next != ingredients.rend(); ++next, delay += INGREDIENT_SHOW_DELAY) {
    SmoothieMakerFruit& fruit = **next;
    if (fruit.InTargetArea()) {
      fruit.Object().SetParent(blenderBottom);
      fruit.Object().SetLocalPosition(Vec3(Vec2(fruit.Object().LocalPosition()), 0));
      fruit.Hide(FRUIT_FADE_DELAY, true, FRUIT_FADE_TIME);
    } else {
      fruit.Hide(delay);
    }
  }
  // It stays shrunk until it is needed again: the fruits in it take a second longer to fade.
  Tween::Scale(blenderBottom, 0, FRUIT_SINK_TIME).Ease(EaseType::easeInSine);
}

Routine ToySmoothieMaker::BlendAndServe() {
  co_await Seconds(MOTOR_DELAY);
  PlaySoundAt(*this, SecondRoomToysSounds::SmoothieMakerBlending);
  PlayBubbleParticles(BUBBLE_INTENSITY_WORKING);
  skeletonAnimation->Play(makerBlending, false, BLENDER_TRACK);
  // Not saved yet. The player's data gets the level only when a cup is drunk, so a fresh blend is
  // first saved as Medium.
  fillAmount = SmoothieMakerFill::Full;
  co_await Seconds(makerBlending.Duration());
  co_await Serve();
}

Routine ToySmoothieMaker::Serve() {
  co_await PourJuice();
  co_await PlayAnimalDrinkAnimations();
  animal->PlayAnimation(Anims().idle, true);
  animal->PlayAnimation(Anims().happy, true);
  PlaySoundAt(*this, AnimalSounds::AnimalLaugh);
  co_await Seconds(LAUGH_TIME);
  BeginRemove();
}

Routine ToySmoothieMaker::PourJuice() {
  // Stands for Small, the one level left once Full and Medium are ruled out below.
  const AnimationRef* pouring = &makerUsing03;
  if (fillAmount == SmoothieMakerFill::Full) pouring = &makerUsing01;
  if (fillAmount == SmoothieMakerFill::Medium) pouring = &makerUsing02;
  skeletonAnimation->Play(*pouring, false, BLENDER_TRACK);
  PlayBubbleParticles(static_cast<float>(CupsIn(fillAmount)));
  juiceParticles->Play();
  PlaySoundAt(*this, SecondRoomToysSounds::SmoothieMakerFilling);
  skeletonAnimation->Play(cupFilling, false, CUP_TRACK);
  co_await Seconds(cupFilling.Duration() + CUP_PAUSE);
  juiceParticles->Stop();
}

Routine ToySmoothieMaker::PlayAnimalDrinkAnimations() {
  // Cannot fall below Empty: EndEquip serves only when something is left, and BlendAndServe fills
  // the blender first. The cup counts as used from the start of the drinking, even if the creature
  // is taken off before the end.
  fillAmount = static_cast<SmoothieMakerFill>(CupsIn(fillAmount) - 1);
  PlayerDataManager::Instance().SetSmoothieMakerFillAmount(fillAmount);
  if (fillAmount == SmoothieMakerFill::Empty) bubbleParticles->Stop();
  skeletonAnimation->Play(cupUsing, false, CUP_TRACK);
  PlaySoundAt(*this, SecondRoomToysSounds::SmoothieMakerDrink);
  animal->PlayAnimation(Anims().neutral);
  animal->PlayAnimation(Anims().drink, true);
  animal->QueueAnimation(Anims().happy);
  co_await Seconds(cupUsing.Duration() + CUP_PAUSE);
}

void ToySmoothieMaker::BeginRemove() {
  ToyBase::BeginRemove();
  // Also clears away fruits that were shown but never blended, when the rider leaves without a
  // drink.
  HideIngredients();
}

void ToySmoothieMaker::EndRemove() {
  ToyBase::EndRemove();
  // After a serving isWorking stays set while the rider leaves, so until here a press cannot start
  // another blend.
  isWorking = autoBlendStart = false;
  ingredientTarget->Clear();
}

void ToySmoothieMaker::TryForceRemove() {
  // The routine and the delayed blend are stopped first, as either would go on to use a rider who
  // is gone. SetInitialFill then shows the level reached: Full if the motor had started, the old
  // one if not.
  work.Stop();
  CancelAllCalls();
  skeletonAnimation->Play(cupEmpty, true, CUP_TRACK);
  juiceParticles->Stop();
  SetInitialFill();
  HideIngredients();
  EndRemove();
}
