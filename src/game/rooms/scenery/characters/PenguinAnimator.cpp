/*
 * Queues a whole round on one track: an idle, perhaps two tricks, and a last idle.
 */
#include "game/rooms/scenery/characters/PenguinAnimator.h"

#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"

REGISTER(PenguinAnimator)

namespace {

constexpr float TRICK_CHANCE = 0.25f;
constexpr int TRICK_REPEATS = 2;

}  // namespace

SpineObjectOptimiser& PenguinAnimator::SpineObjectOptimiser() const { return *spineObjectOptimiser; }

float PenguinAnimator::PlayAnimationsSequenceAndReturnDuration(SkeletonAnimation& skeleton) {
  const int tricks = Random::Chance(TRICK_CHANCE) ? TRICK_REPEATS : 0;
  skeleton.Play(idleAnim);
  for (int trick = 0; trick < tricks; ++trick) skeleton.State().AddAnimation(0, randomIdleAnim, false);
  // Looped, so the penguin keeps moving until the next round replaces it.
  skeleton.State().AddAnimation(0, idleAnim, true);
  // Counts the first and last idle: with 2 second idles and 3 second tricks, 4 + 6 = 10.
  return 2 * idleAnim.Duration() + static_cast<float>(tricks) * randomIdleAnim.Duration();
}
