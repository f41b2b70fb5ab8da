/*
 * Begins the showing and hiding that a subclass's OnUpdate carries on.
 */
#include "game/core/popups/PopupBase.h"

REGISTER(PopupBase)

void PopupBase::OnStart() {
  if (state == PopupState::BeginShow) Show();
  if (state == PopupState::BeginHide) Hide();
}

void PopupBase::Show() {
  state = PopupState::BeginShow;
  scale = 0;
  // Scaled before it is switched on, so the panel does not appear at its old size.
  StepScale(1);
  Object().SetActive(true);
}

void PopupBase::StepScale(float target) {
  scale = Math::SmoothDamp(scale, target, velocity, smoothTime);
  Object().SetLocalScale(scale);
}
