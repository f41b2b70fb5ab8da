/*
 * Declares the figure that the serving game uses for its customers and its chef, with a tap event
 * that is raised while the figure is ordering.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/creatures/AnimalTypes.h"

class AnimalAnimationsList;
class CapsuleCollider2D;
class SkeletonAnimation;
class SpineAnimationsController;

namespace MiniGames::Food {

// A customer or the chef: its figure, the place that answers a tap, and its animations.
class OrderingAnimal : public Component, public PointerClickHandler {
 public:
  // Has to come before Controller(). A second call does nothing, so the ordering state is not
  // reset by it.
  void Init();
  void SetSkin(AnimalTypes kind);
  AnimalTypes Kind() const { return kind; }
  bool IsOrdering() const;
  // Switches the collider, which is also what IsOrdering reads.
  void SetIsOrdering(bool value);
  SpineAnimationsController& Controller() const;
  const AnimalAnimationsList& Animations() const;
  Ref<SkeletonAnimation> Skeleton() const { return skeletonAnimation; }

  Event<> OnClick;

 private:
  void OnPointerClick(const PointerEvent&) override;

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<CapsuleCollider2D> collider;
  Ref<AnimalAnimationsList> animations;
  // Null until Init gets it from the animations; it is not a designer field.
  Ref<SpineAnimationsController> controller;
  AnimalTypes kind = AnimalTypes::None;
  bool isInitialized = false;
  DESIGNER_FIELDS(OrderingAnimal, Component, skeletonAnimation, collider, animations)
  SHOWN_STATE(kind, IsOrdering())
};

}  // namespace MiniGames::Food
