#pragma once

#include <vector>

#include "game/core/coins/CoinsPopupBase.h"
#include "game/progression/gifts/GiftData.h"

// Shows what a coin box held, and pays it as it closes. Until then the gift stays on the saved list, so that a game
// that ends unawares finds the box again.
class CoinGiftPopup : public CoinsPopupBase {
 public:
  // The gift leaves the list in the step that pays its coins.
  void SetReward(SharedGift gift);

 private:
  void OnButtonClick() override { Close(); }
  void OnClose() override;
  // However else it goes away, the coins are still the player's.
  void OnDisable() override;
  void OnApplicationQuit() override { PayQuietly(); }
  void PayQuietly();
  // Takes the gifts off the list and gives what they hold.
  int Settle();

  Ref<Text> txtCoinsLabel;
  std::vector<SharedGift> owed;
  int rewardCoins = 0;  // As shown.
  DESIGNER_FIELDS(CoinGiftPopup, CoinsPopupBase, txtCoinsLabel)
  SHOWN_STATE(rewardCoins)
};
