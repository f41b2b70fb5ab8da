#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class Collider2D;
class SkeletonAnimation;

// The creature that is being dressed. Taps reach it through the camera's ColliderRaycaster.
class DressupAnimal : public Component, public PointerClickHandler {
 public:
  SkeletonAnimation& AnimalSkeleton() const;
  void SetTappable(bool isTappable);

  void OnPointerClick(const PointerEvent&) override { OnAnimalTap.Raise(); }

  Event<> OnAnimalTap;

 private:
  Ref<SkeletonAnimation> skeleton;
  Ref<Collider2D> col;
  DESIGNER_FIELDS(DressupAnimal, Component, skeleton, col)
};
