#pragma once

#include "game/rooms/optimisers/GameObjectOptimiserBase.h"

class SkeletonAnimation;

// Stops the skeleton on its object while it is far outside the camera's view.
class SpineObjectOptimiser : public GameObjectOptimiserBase {
 public:
  void OnLoaded() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<SkeletonAnimation> skeleton;
  DESIGNER_FIELDS(SpineObjectOptimiser, GameObjectOptimiserBase)
};
