/*
 * Ties the coin bar's click to the coins popup while the screen is enabled, and lets a close act
 * on the popup before the screen.
 */
#include "game/activities/CustomizationControllerBase.h"

#include "engine/ui/Image.h"
#include "game/ads/ui/WatchAdPopup.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"

REGISTER(CustomizationControllerBase)

CoinsBar& CustomizationControllerBase::CoinsBar() const { return *coinsBar; }

void CustomizationControllerBase::OnEnable() {
  UIAndAspectManagerBase::OnEnable();
  coinsBar->OnCoinsBarClick().Add(this, &CustomizationControllerBase::OnCoinsBarClick);
}

void CustomizationControllerBase::OnDisable() {
  UIAndAspectManagerBase::OnDisable();
  // The bar may be gone by now, and then there is no handler left to take off.
  if (coinsBar) coinsBar->OnCoinsBarClick().Remove(this);
}

void CustomizationControllerBase::CustomCloseLogic() {
  // With the popup open the first close shuts only that, and the next one leaves the screen.
  if (getCoinsPopup && getCoinsPopup->Object().IsActiveSelf()) {
    getCoinsPopup->Close();
  } else {
    OnHomeClick();
  }
}

void CustomizationControllerBase::OnCoinsBarClick() {
  if (getCoinsPopup) getCoinsPopup->TryShow();
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}
