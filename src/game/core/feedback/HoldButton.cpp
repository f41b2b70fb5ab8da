/*
 * Tweens the scale on press and release, and raises the held event in the updates between.
 */
#include "game/core/feedback/HoldButton.h"

#include "engine/animation/Tween.h"

REGISTER(HoldButton)

namespace {

constexpr float BOUNCE_TIME = 0.35f;

void BounceTo(GameObject& object, float scale) {
  Tween::Scale(object, scale, BOUNCE_TIME).Ease(EaseType::easeOutBounce);
}

}  // namespace

void HoldButton::OnPointerDown(const PointerEvent&) {
  // Without this, an unfinished release bounce would keep pulling the scale back to 1.
  Tween::CancelAll(ScaledObject());
  BounceTo(ScaledObject(), endScale);
  pointerDown = true;
}

void HoldButton::OnRelease(bool animated) {
  Tween::CancelAll(ScaledObject());
  if (animated) {
    BounceTo(ScaledObject(), 1);
  } else {
    // Used when the component is disabled, so that the element is not left squeezed when it shows
    // again.
    ScaledObject().SetLocalScale(1);
  }
  pointerDown = false;
}

void HoldButton::OnUpdate() {
  if (pointerDown) WhilePointerDown.Raise();
}
