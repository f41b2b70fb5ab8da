/*
 * Drives the panel ad as a small state machine. A waiting controller calls Show again every frame,
 * and a showing one looks at the switch every CHECK_INTERVAL seconds and hides once it is off.
 * Hide leaves the state disabled, which OnUpdate ignores.
 */
#include "game/ads/ui/PanelAdController.h"

#include "engine/base/Log.h"
#include "game/ads/core/AdServices.h"
#include "game/bridges/SDKDebug.h"
#include "game/bridges/TimeUtils.h"

REGISTER(PanelAdController)

namespace {

bool ArePanelsAllowed() { return PromoPanelSwitch::Instance().loaded && PromoPanelSwitch::Instance().on; }

}  // namespace

void PanelAdController::OnStart() {
  printLogs = SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::QuobAds);
  if (!autoShow || state != State::STATE_DISABLED) return;
  // Set before Show, which returns without touching the state while panels are not allowed; left
  // disabled, the controller would not try again.
  state = State::STATE_WAITING;
  Show();
}

void PanelAdController::OnUpdate() {
  if (state == State::STATE_WAITING) return Show();
  if (state != State::STATE_SHOWING) return;
  checkTimer -= TimeUtils::capped_unscaled_delta_time();
  if (checkTimer > 0) return;
  checkTimer = CHECK_INTERVAL;
  if (ArePanelsAllowed()) return;
  animationOnClose = false;
  Hide();
}

void PanelAdController::OnDestroy() {
  if (autoClose) Hide();
}

void PanelAdController::Show() {
  if (!ArePanelsAllowed()) return;
  if (printLogs) Log::Info("PanelAdController.Show");
  if (state == State::STATE_SHOWING) return;
  state = AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL) ? State::STATE_SHOWING : State::STATE_WAITING;
}

void PanelAdController::Hide() {
  if (printLogs) Log::Info("PanelAdController.Hide");
  AdServices::HidePanelAd(animationOnClose);
  state = State::STATE_DISABLED;
}
