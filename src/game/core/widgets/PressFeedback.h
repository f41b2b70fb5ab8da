#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/core/audio/lists/SoundKinds.h"

// Answers a finger the moment it comes down on a control, with a soft sound and a squash that wobbles back, even in a
// paused game. It scales only its `body`, so the control's own object is free for other animations and its touch area
// keeps its size.
class PressFeedback : public Component, public PointerPressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDisable() override;

 private:
  Ref<GameObject> body;
  Vec2 pressedScale{0.9f, 0.82f};
  UISounds sound = UISounds::Pop;
  float volume = 0.4f;  // 0 for none
  DESIGNER_FIELDS(PressFeedback, Component, body, pressedScale, sound, volume)
};
