#include "game/core/feedback/HoverFeedback.h"

#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/visuals/ScaleByZ.h"

REGISTER(HoverFeedback)

namespace {

constexpr float SWELL_SPEED = 4;

}  // namespace

void HoverFeedback::OnCreate() { startZScale = scaleByZ->scaleMultiplier; }

void HoverFeedback::HoverWhileTouched(SharedTouch touch) {
  hoverTouch = std::move(touch);
  SetHovering(true);
  litByTouch = true;
}

// The frame passes it by while nothing hovers and it has shrunk back: only hovering changes that.
void HoverFeedback::SetHovering(bool value) {
  hovering = value;
  litByTouch = false;
  if (hovering) ResumeHook(FrameHook::Update);
}

void HoverFeedback::OnUpdate() {
  if (hoverTouch && hoverTouch->TouchPhaseConcluded()) {
    hoverTouch = nullptr;
    hovering = false;
  }
  const Curve& curve = (controller ? *controller : HoverFeedbackController::Instance()).HoverCurve();
  // A tap that lifts at once still swells the item all the way, so that it is seen.
  const float amount = swell.Step(hovering && canHover, SWELL_SPEED, curve, litByTouch && canHover);
  scaleByZ->scaleMultiplier = startZScale * (1 + amount * scaleStrength);
  if (!hovering && !hoverTouch && swell.IsAtRest()) PauseHook(FrameHook::Update);
}
