#include "game/progression/gifts/CoinGiftPopup.h"

#include "engine/ui/Text.h"
#include "game/core/data/PlayerDataManager.h"

REGISTER(CoinGiftPopup)

void CoinGiftPopup::SetReward(int coins) {
  rewardCoins += coins;
  txtCoinsLabel->SetText(std::to_string(rewardCoins));
}

void CoinGiftPopup::OnClose() {
  AddCoins(std::exchange(rewardCoins, 0));
  CoinsPopupBase::OnClose();
}

void CoinGiftPopup::OnDisable() {
  CoinsPopupBase::OnDisable();
  PayQuietly();
}

void CoinGiftPopup::PayQuietly() {
  if (rewardCoins == 0) return;
  PlayerDataManager::Instance().AddCoins(std::exchange(rewardCoins, 0));
  SavedData::Save();
}
