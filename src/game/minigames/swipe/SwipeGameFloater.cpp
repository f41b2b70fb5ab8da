/*
 * Layers the ring's bump and stretch on separate tracks, so that either can play without replacing
 * the other.
 */
#include "game/minigames/swipe/SwipeGameFloater.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/skeleton/tracks/TrackEntry.h"

REGISTER(SwipeGameFloater)

void SwipeGameFloater::OnCreate() {
  floaterSkeleton->State().SetEmptyAnimation(BUMP_TRACK, 0);
  stretch = floaterSkeleton->State().SetAnimation(STRETCH_TRACK, stretchAnimRef, true);
  // The stretch loops from the start at no weight; UpdateStretch only changes how much of it
  // shows.
  stretch->SetWeight(0);
}

void SwipeGameFloater::UpdateStretch(float alpha) {
  if (stretch) stretch->SetWeight(alpha);
}

float SwipeGameFloater::Stretch() const { return stretch ? stretch->Weight() : 0; }

void SwipeGameFloater::PlayBumpAnim() {
  floaterSkeleton->State().SetAnimation(BUMP_TRACK, bumpAnimRef, false);
  floaterSkeleton->State().AddEmptyAnimation(BUMP_TRACK, 0);
}
