#pragma once

#include "engine/scene/Component.h"
#include "game/core/feedback/Swell.h"
#include "game/core/input/QuobTouch.h"

class HoverFeedbackController;
class ScaleByZ;

// Lets a room's item swell while a finger is on it, or a creature is held over the 2D collider on this object.
class HoverFeedback : public Component {
 public:
  // An item that is busy or locked turns this off, and then shrinks back even while it is hovered.
  bool CanHover() const { return canHover; }
  void SetCanHover(bool value) { canHover = value; }
  bool Hovering() const { return hovering; }
  void SetHovering(bool value);
  void HoverWhileTouched(SharedTouch touch);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<ScaleByZ> scaleByZ;
  float scaleStrength = 0.1f;
  OptionalRef<HoverFeedbackController> controller;  // None: the room's.

  bool canHover = true;
  bool hovering = false;
  bool litByTouch = false;  // Rather than by a creature held over it.
  SharedTouch hoverTouch;
  float startZScale = 1;
  Swell swell;

  SHOWN_STATE(CanHover(), Hovering())
  DESIGNER_FIELDS(HoverFeedback, Component, scaleByZ, scaleStrength, controller)
};
