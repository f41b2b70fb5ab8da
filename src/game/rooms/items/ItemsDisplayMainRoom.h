#pragma once

#include "game/rooms/items/ItemsDisplayBase.h"

// The main room's toy loader; it adds the jumper game's toys.
class ItemsDisplayMainRoom : public ItemsDisplayBase {
 public:
  // Whether it stands in the room.
  bool IsJumperUnlockableItemUnlocked(UnlockableItemType itemType) const { return jumperToys.IsLoaded(itemType); }

  void Init() override;
  void DisplayItems() override;
  void UnlockAreaUnlockableItem(int level, RoomAreas area) override;
  Asset<ToyDataBase> TryGetUnloadedAreaItemData(int index, RoomAreas area) const override;

 private:
  std::vector<Ref<UnlockableItem>> AreaItems(RoomAreas) const override { return jumperToys.Items(); }

  ToyFamily<JumperUnlockableToyData> jumperToys;
  DESIGNER_FIELDS(ItemsDisplayMainRoom, ItemsDisplayBase)
};
