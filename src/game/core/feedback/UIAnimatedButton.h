#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/core/feedback/AnimationCurvesPrefab.h"
#include "game/core/feedback/Swell.h"

class UIPulsate;

// Swells a button while it is pressed (or shrinks it, with an amplitude below zero), on top of whatever scale other
// code gives it. Its idle pulse rests meanwhile.
class UIAnimatedButton : public Component, public PointerPressHandler {
 public:
  // Switches the press animation and the pulse, and leaves the button at scale 1.
  void ToggleAnimation(bool on);
  void OnRelease();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { OnRelease(); }

 private:
  void OnDisable() override { OnRelease(); }
  void OnLateUpdate() override;

  Asset<AnimationCurvesPrefab> curvesPrefab;
  OptionalRef<UIPulsate> uiPulsate;
  AnimationCurves curve = AnimationCurves::Spring;
  float animationSpeed = 2;
  float amplitude = 1;

  bool isClicked = false;
  bool isAnimationEnabled = true;
  float lastScale = 0;  // What it added in the frame before.
  Swell swell;
  SHOWN_STATE(lastScale)
  DESIGNER_FIELDS(UIAnimatedButton, Component, curvesPrefab, uiPulsate, curve, animationSpeed, amplitude)
};
