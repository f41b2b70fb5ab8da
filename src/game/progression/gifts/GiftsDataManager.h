#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "game/core/data/Saved.h"
#include "game/progression/gifts/GiftData.h"

// The saved list of the gifts that wait in the rooms. Adding a toy does not save it, so that several can be added:
//
//   GiftsDataManager::Instance().AddLevelItemGift(level, RoomID::Second, RoomAreas::Kitchen).SaveGifts();
class GiftsDataManager : public Singleton<GiftsDataManager> {
 public:
  // 1 while an unopened coin box lies in a room.
  static constexpr const char* COINS_GIFT_ACTIVE_KEY = "CoinGiftActive";

  struct CoinsGift {
    SharedGift record;  // Null when the coins were held back.
    bool isNew = false;
  };

  GiftsDataManager();

  const std::vector<SharedGift>& Gifts() const { return gifts; }
  std::vector<SharedGift> GetGiftDataOfType(GiftboxType type) const;
  // The open room's initial width, widened to the boxes that it shows.
  Vec2 GetGiftsMinMax() const;

  // The next toy that the main room will be given.
  int LevelGiftIndex() const { return levelGiftIndex.Get(); }
  void SetLevelGiftIndex(int index) { levelGiftIndex.Set(index); }
  bool IsFirstCoinsGiftGiven() const { return isFirstCoinsGiftGiven.Get(); }
  void SetIsFirstCoinsGiftGiven(bool value) { isFirstCoinsGiftGiven.Set(value); }

  GiftsDataManager& AddGift(SharedGift newGift);
  // The main room gets its next toy, whatever the index.
  GiftsDataManager& AddLevelItemGift(int giftIndex, RoomID giftRoom, RoomAreas area = RoomAreas::Room);
  // All coins go into one gift, and are saved at once. While there is none, a lone reward is held back until the next
  // reward or the next launch, unless it is forced.
  CoinsGift AddOrIncreaseCoinsGift(int coins, bool forceShow = false);
  // Pays only the first time.
  void TryAddMaskBonusCoins(int coins);

  // Given a copy, it removes the first gift that holds the same, by preference one of the same room and area.
  void RemoveGiftAndSave(const GiftData& giftData);
  void SaveGifts() const;
  void ClearGifts();

 private:
  std::vector<SharedGift> gifts;
  Saved<int> levelGiftIndex{"ToyGiftIndex"};
  Saved<bool> isFirstCoinsGiftGiven{"FirstGiftCoins"};
};
