/*
 * Adds up the gifts it is handed, shows the sum and pays them out once, through OnClose or through
 * PayQuietly.
 */
#include "game/progression/gifts/CoinGiftPopup.h"

#include "engine/ui/Text.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"

REGISTER(CoinGiftPopup)

void CoinGiftPopup::SetReward(SharedGift gift) {
  rewardCoins += gift->coinAmount;
  owed.push_back(std::move(gift));
  txtCoinsLabel->SetText(std::to_string(rewardCoins));
}

void CoinGiftPopup::OnClose() {
  // Settle empties the owed list, so the OnDisable that follows finds nothing left to pay.
  if (!owed.empty()) AddCoins(Settle());
  CoinsPopupBase::OnClose();
}

void CoinGiftPopup::OnDisable() {
  CoinsPopupBase::OnDisable();
  PayQuietly();
}

void CoinGiftPopup::PayQuietly() {
  if (owed.empty()) return;
  PlayerDataManager::Instance().AddCoins(Settle());
  SavedData::Save();
}

// Coins that joined a gift while it was shown are paid with it.
int CoinGiftPopup::Settle() {
  int coins = 0;
  // The list is emptied before the loop, and amounts are read afresh: a gift shown at 10 that has
  // grown to 15 pays 15.
  for (const SharedGift& gift : std::exchange(owed, {})) {
    coins += gift->coinAmount;
    GiftsDataManager::Instance().RemoveGiftAndSave(*gift);
  }
  rewardCoins = 0;
  return coins;
}
