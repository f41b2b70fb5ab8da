#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"
#include "engine/ui/pointer/PointerHandlers.h"

class SkeletonAnimation;

// A little animal in the scenery, which idles by itself and answers a tap. Taps reach its 2D collider through a
// ColliderRaycaster on the camera.
class BackgroundCharAnimator : public Component, public PointerClickHandler {
 public:
  // Call it whenever the character is shown: being switched off stops it.
  virtual void Init();
  // Marks its right edge, for fitting the scenery to the screen.
  GameObject& RightBound() const { return *rightBoundObject; }

  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;

 protected:
  virtual const AnimationRef& ClickReactionAnim() const = 0;
  virtual void OnInteract() = 0;
  // Starts one round of idling and returns its seconds.
  virtual float PlayAnimationsSequenceAndReturnDuration(SkeletonAnimation& skeleton) = 0;

 private:
  void StartLoop();
  Routine AnimationSequence();
  void OnReactionCompleted();

  Ref<GameObject> rightBoundObject;
  Ref<SkeletonAnimation> charSkeleton;
  bool isInteracting = false;
  RoutineHandle animationLoopRoutine;
  DESIGNER_FIELDS(BackgroundCharAnimator, Component, rightBoundObject, charSkeleton)
  SHOWN_STATE(isInteracting)
};
