#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/core/input/QuobTouch.h"

class AnimalBehaviour;
class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
class ToyBase;
class TrackEntry;

NAMED_ENUM(AnimationDirection, None, Left, Center, Right)

// The puppet at an instrument. It plays when it is told to, and a swipe on it sends the creature away.
class FakeAnimal : public Component {
 public:
  // Takes on the creature's skin, size and mask.
  void ActivateWithData(const AnimalBehaviour& animal);
  // Does not cut short a stroke that is under way. True when a stroke begins.
  bool PlayAnimation(AnimationDirection direction);
  bool IsAt(Vec2 point) const;
  void OnTouch(const SharedTouch& newTouch) { touch = newTouch; }

 private:
  void OnUpdate() override;
  void PlayIdleAnimations();

  Ref<ToyBase> toy;
  Ref<Collider2D> myCollider;
  Ref<SkeletonAnimation> spineObj;
  Ref<SpriteRenderer> maskRenderer;
  std::array<AnimationRef, 3> animsRef;  // Left, centre and right.
  AnimationRef idleAnimRef;
  int repeatCount = 3;  // Frames that it holds the end of a stroke.

  SharedTouch touch;
  Ref<TrackEntry> trackEntry;
  int repeatCounter = 0;
  DESIGNER_FIELDS(FakeAnimal, Component, toy, myCollider, spineObj, maskRenderer, animsRef, idleAnimRef, repeatCount)
};
