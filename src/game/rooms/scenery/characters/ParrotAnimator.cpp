/*
 * Plays rounds of two animations, an idle and then either another idle or a change between sleep
 * and waking. The isAwake flag chooses the idles and is changed by Init, by a tap and by PickNext.
 */
#include "game/rooms/scenery/characters/ParrotAnimator.h"

#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/lists/SoundListDataExtensions.h"

REGISTER(ParrotSoundListData)
REGISTER(ParrotAnimator)

namespace {

constexpr float START_AWAKE_CHANCE = 0.5f;
constexpr float SLEEP_OR_WAKE_CHANCE = 0.25f;

}  // namespace

void ParrotAnimator::Init() {
  // Chance only wakes it here: a parrot already awake stays so.
  if (Random::Chance(START_AWAKE_CHANCE)) isAwake = true;
  BackgroundCharAnimator::Init();
}

void ParrotAnimator::OnLoaded() {
  if (awakeIdleAnims.empty() || sleepingIdleAnims.empty()) throw BadContent("a parrot needs idles, awake and asleep");
}

void ParrotAnimator::OnInteract() {
  PlaySound(clickReactionAnim.sound);
  PlaySound(ParrotSounds::Voice);
  // The idle loop that follows the reaction then draws from the awake list.
  isAwake = true;
}

float ParrotAnimator::PlayAnimationsSequenceAndReturnDuration(SkeletonAnimation& skeleton) {
  // Picked before PickNext, which may flip isAwake and so change the list.
  const ParrotAnimation& first = PickIdle();
  const ParrotAnimation& next = PickNext();
  // The second sound waits for the first animation to complete, which is when the queued one
  // begins.
  skeleton.Play(first.animation)->completed.Add(this, [this, nextAnimSound = next.sound] { PlaySound(nextAnimSound); });
  PlaySound(first.sound);
  skeleton.State().AddAnimation(0, next.animation, false);
  // Idles of 2 and 3 seconds make the loop wait 5.
  return first.animation.Duration() + next.animation.Duration();
}

const ParrotAnimator::ParrotAnimation& ParrotAnimator::PickIdle() const {
  return Random::Pick(isAwake ? awakeIdleAnims : sleepingIdleAnims);
}

const ParrotAnimator::ParrotAnimation& ParrotAnimator::PickNext() {
  if (!Random::Chance(SLEEP_OR_WAKE_CHANCE)) return PickIdle();
  // Flipped first, so a sleeping parrot becomes awake and gets wakeUpAnim.
  isAwake = !isAwake;
  return isAwake ? wakeUpAnim : goToSleepAnim;
}

// From where it sits, so that the beach's parrot is not heard in the bathroom.
void ParrotAnimator::PlaySound(ParrotSounds sound) const {
  if (sound == ParrotSounds::None) return;
  SoundListDataExtensions::TryPlaySound(sounds, sound, {.isSpatial = true, .positionX = Object().Position().x});
}
