/*
 * Holds the animations that toys with a skeleton of their own can play. The base keeps the
 * skeleton and makes its controller in Init, and each subclass only adds the animations of its
 * kind of toy.
 */
#pragma once

#include "game/creatures/animation/AnimationListBase.h"

// The animations of a toy's own skeleton, which all play on its one track.
class ToyAnimationList : public AnimationListBase {
 public:
  Ref<SpineAnimationsController> Init() override { return CreateActions(skeleton); }
  // After Init.
  Ref<SpineTrack> TrackMovement() const { return Actions()->GetTrackByIndex(idle.Ind()); }

  // Its index also picks the track that TrackMovement gives, so it has to be set for each toy that
  // uses that.
  SpineAni idle;

 private:
  Ref<SkeletonAnimation> skeleton;
  DESIGNER_FIELDS(ToyAnimationList, AnimationListBase, skeleton, idle)
};

class AnimationListTreadmill : public ToyAnimationList {
 public:
  SpineAni runNormal;
  SpineAni runCrazy;
  DESIGNER_FIELDS(AnimationListTreadmill, ToyAnimationList, runNormal, runCrazy)
};

class AnimationListSkate : public ToyAnimationList {
 public:
  SpineAni rideLeft;
  SpineAni rideRight;
  DESIGNER_FIELDS(AnimationListSkate, ToyAnimationList, rideLeft, rideRight)
};

class AnimationListMicrophone : public ToyAnimationList {
 public:
  SpineAni active;
  DESIGNER_FIELDS(AnimationListMicrophone, ToyAnimationList, active)
};
