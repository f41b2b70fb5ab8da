#pragma once

#include "game/activities/dressup/DressUpControllerBase.h"

class SkeletonAnimation;
class WardrobeAnimationsData;

// The house's dressing room: the creature steps out of the wardrobe, and in the end jumps back into it.
class DressUpController : public DressUpControllerBase {
 public:
  void OnStart() override;

 private:
  void OnHomeClick() override;
  void StartIntroAnimation();
  Routine StartWalk(float animDuration);
  void OnWalkComplete();
  Routine JumpToExit(float animDuration);

  Ref<SkeletonAnimation> wardrobe;
  Asset<WardrobeAnimationsData> wardrobeAnimations;
  // Inside the wardrobe. That stands further back, so this also gives the creature's scale there.
  Ref<GameObject> initialAnimalPositionPlaceholder;

  Vec3 targetAnimalPosition{0};
  Vec3 targetAnimalScale{1};
  DESIGNER_FIELDS(DressUpController, DressUpControllerBase, wardrobe, wardrobeAnimations,
                  initialAnimalPositionPlaceholder)
};
