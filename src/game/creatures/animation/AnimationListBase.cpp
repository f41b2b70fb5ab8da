/*
 * Keeps one controller for the present skeleton; asking for a different skeleton destroys it,
 * together with the tracks it owns.
 */
#include "game/creatures/animation/AnimationListBase.h"

REGISTER(AnimationListBase)

Ref<SpineAnimationsController> AnimationListBase::CreateActions(Ref<SkeletonAnimation> skeleton) {
  if (!actions || actions->GetSkeletonAnimation() != skeleton) {
    actions = std::make_unique<SpineAnimationsController>(skeleton);
  }
  return Actions();
}
