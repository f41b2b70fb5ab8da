#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/progression/gifts/GiftData.h"

class ItemsDisplayBase;
class RewardsData;
class Template;
class ToyDataBase;

// Turns the gift list into boxes that lie in the room, under its game parent.
class GiftsManager : public Component {
 public:
  // Places the saved gifts of this room, and the coins. False when there was none to place. `lastGiftX` is where the
  // camera should go, or NaN.
  bool TryInitGifts(const ItemsDisplayBase& itemsDisplay, float& lastGiftX);

  // A box appears unless the coins join the one that is there, or are held back.
  void CreateCoinsGift(int coins);
  void CreateGiftWithDailyReward();
  int HatchReward() const;

  // Adds a gift to the list and shows it in front of its toy's place.
  void CreateGift(GiftboxType type, const ToyDataBase& data, RoomAreas area, bool saveData);
  // The same without saving, unless a gift of that kind is waiting already.
  bool TrySpawnGift(GiftboxType type, const ToyDataBase& data, RoomAreas area);
  // Only shows a box: the list has that gift from AddLevelItemGift.
  void CreateItemLevelGift(const ToyDataBase& itemData, int toyGiftIndex, RoomAreas area);

  Vec3 GetCoinsGiftPos() const;
  static Vec3 GetItemLevelGiftPos(const ToyDataBase& toyData);
  void SetCoinsGiftSpawnPosition(float positionX) { coinsGiftPositionX = positionX; }

 private:
  struct ProgressiveCoinBoxData {
    int minCoinsAmount = 0;
    AssetPath<Template> box;
    RECORD_FIELDS(minCoinsAmount, box)
  };

  void OnLoaded() override;
  // Empty for a gift that gets no box here.
  std::optional<Vec3> SavedGiftPos(const GiftData& gift, const ItemsDisplayBase& itemsDisplay) const;
  Asset<Template> TemplateFor(const GiftData& gift) const;
  void PlaceBox(const SharedGift& gift, Vec3 pos) const;
  void SpawnGiftObject(const SharedGift& gift, Vec3 pos) const;

  AssetPath<Template> giftbox;
  std::vector<ProgressiveCoinBoxData> coinBoxes;
  Asset<RewardsData> rewardsData;
  float coinsGiftPositionX = 6.5f;
  DESIGNER_FIELDS(GiftsManager, Component, giftbox, coinBoxes, rewardsData)
};
