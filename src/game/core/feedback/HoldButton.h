#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

// Squeezes an interface element while a finger is on it, and lets it bounce back. The click is a Button's job.
class HoldButton : public Component, public PointerPressHandler {
 public:
  bool IsPointerDown() const { return pointerDown; }
  void OnRelease(bool animated);

  void OnPointerDown(const PointerEvent&) final;
  void OnPointerUp(const PointerEvent&) final { OnRelease(true); }

  // Raised in every frame of a press.
  Event<> WhilePointerDown;

 protected:
  // Overrides call these.
  void OnUpdate() override;
  void OnDisable() override { OnRelease(false); }

 private:
  GameObject& ScaledObject() const { return customScalingObject ? *customScalingObject : Object(); }

  float endScale = 0.7f;
  OptionalRef<GameObject> customScalingObject;  // Squeezed instead of its own.
  bool pointerDown = false;

  SHOWN_STATE(IsPointerDown())
  DESIGNER_FIELDS(HoldButton, Component, endScale, customScalingObject)
};
