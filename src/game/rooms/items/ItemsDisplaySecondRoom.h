#pragma once

#include "game/rooms/items/ItemsDisplayBase.h"

// The second room's toy loader; it adds the merge game's toys indoors, and all of the beach's.
class ItemsDisplaySecondRoom : public ItemsDisplayBase {
 public:
  // Whether it stands in the room.
  bool IsMergeGameUnlockableItemUnlocked(SecondRoomUnlockableItemType itemType) const {
    return mergeToys.IsLoaded(itemType);
  }
  // Now, or as soon as the toy is placed.
  void ApplyCustomSkinToBeachItems(const std::vector<BeachUnlockableItemType>& itemTypes);

  void Init() override;
  void DisplayItems() override;
  void UnlockAreaUnlockableItem(int level, RoomAreas area) override;
  Asset<ToyDataBase> TryGetUnloadedAreaItemData(int index, RoomAreas area) const override;

 private:
  std::vector<Ref<UnlockableItem>> AreaItems(RoomAreas area) const override;

  ToyFamily<MatchingGameUnlockableToyData> mergeToys;
  ToyFamily<BeachGameUnlockableToyData> beachToys;
  DESIGNER_FIELDS(ItemsDisplaySecondRoom, ItemsDisplayBase)
};
