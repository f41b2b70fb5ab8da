#pragma once

#include "game/core/coins/CoinsBar.h"
#include "game/core/popups/PopupController.h"

// The base of the popups that give or take coins through the bar.
class CoinsPopupBase : public PopupController {
 public:
  // A coin flies from the popup to the bar. Coins from an advertisement do not count as earned in the scene.
  void AddCoins(int coins, bool isAds = false);
  // With too few coins the bar flashes, and nothing is taken.
  bool TrySpendCoins(int coins);

 protected:
  Ref<CoinsBar> coinsBar;

 private:
  DESIGNER_FIELDS(CoinsPopupBase, PopupController, coinsBar)
};
