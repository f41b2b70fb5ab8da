#include "game/core/feedback/UIAnimatedButton.h"

#include "game/core/feedback/UIPulsate.h"

REGISTER(UIAnimatedButton)

void UIAnimatedButton::ToggleAnimation(bool on) {
  isAnimationEnabled = on;
  if (uiPulsate) uiPulsate->SetEnabled(on);
  SetEnabled(on);
  Object().SetLocalScale(1);
  lastScale = 0;
  swell = {};
}

void UIAnimatedButton::OnPointerDown(const PointerEvent&) {
  isClicked = true;
  if (uiPulsate) uiPulsate->SetEnabled(false);
}

void UIAnimatedButton::OnRelease() {
  isClicked = false;
  if (uiPulsate && isAnimationEnabled) uiPulsate->SetEnabled(true);
}

void UIAnimatedButton::OnLateUpdate() {
  // Even the shortest press swells the button all the way before it springs back.
  const float scale =
      amplitude * swell.Step(isClicked, animationSpeed, curvesPrefab->GetCurveByType(curve), /*playOut=*/true);
  // A running pulse has just written the scale afresh, so the last addition is no longer in it.
  const bool overwritten = uiPulsate && uiPulsate->IsActiveAndEnabled() && &uiPulsate->Object() == &Object();
  Object().SetLocalScale(Object().LocalScale() + (overwritten ? scale : scale - lastScale));
  lastScale = scale;
}
