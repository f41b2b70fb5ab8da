#pragma once

#include <string>

#include "game/core/input/Touchable.h"

class BoxCollider2D;
class DraggableToyPartTarget;
class SpriteRenderer;
class ToyBase;

// A loose piece of a toy. It pops in, follows a finger, and snaps into a DraggableToyPartTarget or glides home.
// While it is held, the toy keeps its creature.
class DraggableToyPart : public Touchable {
 public:
  static constexpr float SCALING_DURATION = 0.6f;

  // At home, and ready for a finger once it has grown.
  virtual void Show(float delay, float alpha);
  // Shrinks or fades, and then waits at home. A duration of 0 means SCALING_DURATION.
  void Hide(float delay, bool fadeOut = false, float customDuration = 0);
  // For a slot that the caller has reserved.
  void AutoMoveToTarget(Vec3 pos, float delay, bool forceTargetImmediately);

  bool InTargetArea() const { return inTargetArea; }
  BoxCollider2D& Col() const;

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;

 protected:
  virtual void PlayPartPlacementSound() {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void CheckForTarget();
  void SetHoveredTarget(Ref<DraggableToyPartTarget> target);
  void Release();
  // Takes it out of the finger's grip, and ends whatever it was doing.
  void Interrupt();
  void WaitAtHome();

  std::string targetTag;
  Ref<ToyBase> toy;
  Ref<BoxCollider2D> col;
  Ref<SpriteRenderer> spriteRenderer;
  float draggingZPos = 0;

  Ref<GameObject> originalParent;
  Vec3 initialPos{0};  // In that parent, since a new toy starts out with no size.
  Ref<DraggableToyPartTarget> lastTouchedTargetArea;
  Vec3 touchOffset{0};
  bool inTargetArea = false;
  SHOWN_STATE(InTargetArea())
  DESIGNER_FIELDS(DraggableToyPart, Touchable, targetTag, toy, col, spriteRenderer, draggingZPos)
};
