#pragma once

#include "game/rooms/hud/coins/CoinsPopupBase.h"

// Shows what a coin box held, and pays it as it closes.
class CoinGiftPopup : public CoinsPopupBase {
 public:
  void SetReward(int coins);

 private:
  void OnButtonClick() override { Close(); }
  void OnClose() override;
  // However else it goes away, the coins are still the player's.
  void OnDisable() override;
  void OnApplicationQuit() override { PayQuietly(); }
  void PayQuietly();

  Ref<Text> txtCoinsLabel;
  int rewardCoins = 0;  // Still owed.
  DESIGNER_FIELDS(CoinGiftPopup, CoinsPopupBase, txtCoinsLabel)
  SHOWN_STATE(rewardCoins)
};
