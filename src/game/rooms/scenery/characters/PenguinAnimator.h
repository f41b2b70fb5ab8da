#pragma once

#include "game/rooms/scenery/characters/BackgroundCharAnimator.h"

class SpineObjectOptimiser;

// Stands about in silence, and now and then does its trick twice.
class PenguinAnimator : public BackgroundCharAnimator {
 public:
  // For an owner outside the rooms to switch off.
  ::SpineObjectOptimiser& SpineObjectOptimiser() const;

 private:
  const AnimationRef& ClickReactionAnim() const override { return interactAnim; }
  void OnInteract() override {}
  float PlayAnimationsSequenceAndReturnDuration(SkeletonAnimation& skeleton) override;

  AnimationRef idleAnim;
  AnimationRef interactAnim;
  AnimationRef randomIdleAnim;
  Ref<::SpineObjectOptimiser> spineObjectOptimiser;
  DESIGNER_FIELDS(PenguinAnimator, BackgroundCharAnimator, idleAnim, interactAnim, randomIdleAnim, spineObjectOptimiser)
};
