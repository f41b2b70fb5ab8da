#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"

class SkeletonAnimation;
class TrackEntry;

// The swim ring's own motion: a squash when she is touched, shot or bumps, and a stretch along her way while she is
// aimed, the harder the further.
class SwipeGameFloater : public Component {
 public:
  static constexpr int BUMP_TRACK = 0;
  static constexpr int STRETCH_TRACK = 1;

  // From 0 (at rest) to 0.4 (drawn back all the way).
  void UpdateStretch(float alpha);
  void PlayBumpAnim();
  float Stretch() const;

 private:
  void OnCreate() override;

  AnimationRef bumpAnimRef;
  AnimationRef stretchAnimRef;
  Ref<SkeletonAnimation> floaterSkeleton;
  Ref<TrackEntry> stretch;
  DESIGNER_FIELDS(SwipeGameFloater, Component, bumpAnimRef, stretchAnimRef, floaterSkeleton)
  SHOWN_STATE(Stretch())
};
