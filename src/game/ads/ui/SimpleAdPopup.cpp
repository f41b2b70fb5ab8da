/*
 * Offers only the coin payment: enabling hides the ad button and title and shows the coin ones. A
 * tap passes the result of TrySpendCoins to OnAdFinish.
 */
#include "game/ads/ui/SimpleAdPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

REGISTER(SimpleAdPopup)

bool SimpleAdPopup::TryShow() {
  Object().SetActive(true);
  return true;
}

void SimpleAdPopup::OnEnable() {
  AdPopupBase::OnEnable();
  // Brings the label in line with a cost set by the designer.
  SetCost(coinsCost);
  btnWatchAd->Object().SetActive(false);
  adsTitle->Object().SetActive(false);
  btnCoinsAd->Object().SetActive(true);
  coinsTitle->Object().SetActive(true);
}

void SimpleAdPopup::OnCoinsClick() {
  PlayClick();
  OnAdFinish(TrySpendCoins(coinsCost));
}

void SimpleAdPopup::SetCost(int cost) {
  coinsCost = cost;
  txtCoins->SetText(std::to_string(cost));
}
