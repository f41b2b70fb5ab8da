/*
 * Each update compares the fields with the copies last played, and replays on a difference.
 */
#include "game/core/visuals/AnimationPreview.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(AnimationPreview)

void AnimationPreview::up() {
  if (refAni && (copyAni != refAni || loopCopy != loop)) {
    copyAni = refAni;
    loopCopy = loop;
    replay();
  }
  // Set in every frame, so a new speed takes effect without starting the animation again.
  if (const Ref<TrackEntry> entry = GetComponent<SkeletonAnimation>()->State().Current(0)) {
    entry->SetTimeScale(timeScale);
  }
}

void AnimationPreview::replay() {
  SkeletonAnimation& skeleton = *GetComponent<SkeletonAnimation>();
  // Cleared even without a `refAni`, which leaves the skeleton in its setup pose.
  skeleton.State().ClearTrack(0);
  skeleton.SetToSetupPose();
  if (refAni) skeleton.Play(refAni, loop);
}
