/*
 * Changes the stored balance before it tells the bar, so the bar reads the new number: at once
 * after spending, on landing after a gain.
 */
#include "game/core/coins/CoinsPopupBase.h"

#include "game/core/data/PlayerDataManager.h"

REGISTER(CoinsPopupBase)

void CoinsPopupBase::AddCoins(int coins, bool isAds) {
  PlayerDataManager::Instance().AddCoins(coins, isAds);
  coinsBar->SpawnCoin(Object().Position());
}

bool CoinsPopupBase::TrySpendCoins(int coins) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coins() < coins) {
    coinsBar->CoinsNotEnough();
    return false;
  }
  player.AddCoins(-coins);
  coinsBar->UpdateCoinsText();
  return true;
}
