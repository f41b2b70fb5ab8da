#pragma once

#include "game/ads/ui/AdPopupBase.h"

class Button;
class Image;
class Text;

// Offers a second chance or the end of a wait. The game is free of ads, so the offer is always for coins.
class SimpleAdPopup : public AdPopupBase {
 public:
  // The callback gets true when the player has paid, just before the popup closes, and false for each tap with too
  // few coins. Closing without paying raises only OnPopupClose. The callback is dropped when its owner goes.
  template <class Listener, class Call>
  void Initialize(Listener* owner, Call onComplete, int cost) {
    onAdComplete.RemoveAll();
    onAdComplete.Add(owner, std::move(onComplete));
    SetCost(cost);
  }
  bool TryShow();
  void OnCoinsClick();

  void OnEnable() override;

 protected:
  void OnAdShowed() override { onAdComplete.Raise(true); }
  void OnAdFailed() override { onAdComplete.Raise(false); }

 private:
  void SetCost(int cost);

  Ref<Text> txtCoins;
  Ref<Button> btnWatchAd;
  Ref<Button> btnCoinsAd;
  Ref<Image> adsTitle;
  Ref<Image> coinsTitle;
  int coinsCost = 0;

  Event<bool> onAdComplete;
  DESIGNER_FIELDS(SimpleAdPopup, AdPopupBase, txtCoins, btnWatchAd, btnCoinsAd, adsTitle, coinsTitle, coinsCost)
  DESIGNER_ACTIONS(&SimpleAdPopup::OnCoinsClick, &SimpleAdPopup::TryShow)
};
