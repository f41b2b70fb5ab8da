/*
 * Plays her reactions on a single skeleton track and queues the idle loop behind them. Bumps and
 * power-ups cut in at once, while a balloon cheer waits for the last cheer's entry to be done.
 */
#include "game/minigames/swipe/SwipeCharAnimator.h"

#include "engine/base/maths/Random.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/skeleton/tracks/TrackEntry.h"

REGISTER(SwipeCharAnimator)

void SwipeCharAnimator::OnStart() { charSkeleton->State().SetAnimation(0, idleAnimRef, true); }

void SwipeCharAnimator::PlayCharBumpAnim(bool heavy) { PlayOneShotAnim(heavy ? heavyHitAnimRef : lightHitAnimRef); }

void SwipeCharAnimator::PlayPowerupCollectAnim() { PlayOneShotAnim(powerupCollectAnimRef); }

void SwipeCharAnimator::PlayOneShotAnim(const AnimationRef& animation) {
  charSkeleton->State().SetAnimation(0, animation, false);
  charSkeleton->State().AddAnimation(0, idleAnimRef, true);
  // The cheer just replaced is forgotten, so it cannot hold back the next one.
  activeCollectableReactionEntry = nullptr;
}

void SwipeCharAnimator::PlayBalloonCollectedAnim() {
  // An empty list is caught first, as there would be nothing to pick.
  if (balloonCollectAnimRefs.empty() || !TrackEntry::IsDone(activeCollectableReactionEntry)) return;
  activeCollectableReactionEntry = charSkeleton->State().SetAnimation(0, Random::Pick(balloonCollectAnimRefs), false);
  charSkeleton->State().AddAnimation(0, idleAnimRef, true);
}
