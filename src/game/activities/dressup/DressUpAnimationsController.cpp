/*
 * Plays the creature's idles as an endless chain, in which the start of one queues the next. A
 * pose breaks into the chain on the same track and then queues an idle, so that the chain goes on.
 * The cheer waits in a routine of its own, which a new pose replaces.
 */
#include "game/activities/dressup/DressUpAnimationsController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/SoundController.h"

REGISTER(DressUpAnimationsController)

void DressUpAnimationsController::OnLoaded() {
  // FindWeightedAnimation starts from index 0 and the special idles are picked at random, so
  // neither list may be empty.
  if (animationsData->idleAnimations.empty() || animationsData->idleRequiredFillAnimations.empty()) {
    throw BadContent("the creature needs an idle of each sort");
  }
  if (approveSounds.empty()) throw BadContent("the creature needs a sound to approve with");
}

void DressUpAnimationsController::StartPlayIdles() {
  animal->Play(GetRandomIdleAnimation(), false, TRACK_INDEX);
  QueueNewIdle();
}

void DressUpAnimationsController::QueueNewIdle() {
  animal->State()
      .AddAnimation(TRACK_INDEX, GetRandomIdleAnimation(), false)
      ->started.Add(this, &DressUpAnimationsController::QueueNewIdle);
}

const AnimationRef& DressUpAnimationsController::GetRandomIdleAnimation() {
  // Flipped before the choice, so the very first idle is a special one.
  isLastAnimationFill = !isLastAnimationFill;
  if (isLastAnimationFill) return Random::Pick(animationsData->idleRequiredFillAnimations);
  lastWeightedIdle = FindWeightedAnimation();
  return animationsData->idleAnimations[lastWeightedIdle].animation;
}

// Each idle in turn takes the choice over by its share of the weight so far. With no other, the last one stays.
size_t DressUpAnimationsController::FindWeightedAnimation() const {
  size_t choice = lastWeightedIdle;
  // With weights 1, 2 and 1 and idle 0 played last, idle 1 is taken for certain, then idle 2
  // replaces it one time in three. That leaves odds of 2 to 1, as weighted.
  float totalWeight = 0;
  for (size_t i = 0; i < animationsData->idleAnimations.size(); ++i) {
    const float weight = animationsData->idleAnimations[i].probabilityCof;
    if (i == lastWeightedIdle || weight <= 0) continue;
    totalWeight += weight;
    if (Random::Range(0.f, totalWeight) <= weight) choice = i;
  }
  return choice;
}

void DressUpAnimationsController::PlayClothAnimation(ClothStyleType style) {
  if (style != ClothStyleType::Neutral && Random::Range(-1.f, 1.f) > 0) style = ClothStyleType::Neutral;
  const std::vector<AnimationWithSoundTime> all = animationsData->TypeSpecificAnimations().GetOr(style);
  // A style without poses leaves the idle and any waiting cheer alone.
  if (all.empty()) return;
  std::vector<AnimationWithSoundTime> others = all;
  std::erase_if(others, [this](const AnimationWithSoundTime& pose) { return pose.animation == lastTapAnim; });
  const AnimationWithSoundTime pose = others.empty() ? all.front() : Random::Pick(others);
  lastTapAnim = pose.animation;

  // On quick taps only the latest pose gets its cheer.
  CancelDelayedSound();
  delayedSound = StartRoutine(WaitAndPlay(pose.soundTime));
  animal->Play(pose.animation, false, TRACK_INDEX);
  // Makes the idle after a pose a special one.
  isLastAnimationFill = false;
  QueueNewIdle();
}

Routine DressUpAnimationsController::WaitAndPlay(float delay) {
  if (delay > 0) co_await Seconds(delay);
  SoundController::Instance().PlayAudioClip(Random::Pick(approveSounds));
}
