#include "game/rooms/items/ItemsDisplayMainRoom.h"

#include "game/core/data/TempDataManager.h"

REGISTER(ItemsDisplayMainRoom)

void ItemsDisplayMainRoom::Init() {
  ItemsDisplayBase::Init();
  jumperToys.CollectRecords(RoomID::Main);
  TempDataManager::Instance().JumperToysCount = static_cast<int>(jumperToys.records.size());
}

void ItemsDisplayMainRoom::DisplayItems() {
  DisplayAreaItems(jumperToys, UnlockedItemTypesKeys::SortedItemUnlocked);
  ItemsDisplayBase::DisplayItems();
}

void ItemsDisplayMainRoom::UnlockAreaUnlockableItem(int level, RoomAreas /*area*/) {
  LoadAreaUnlockableItem(level, jumperToys, UnlockedItemTypesKeys::SortedItemUnlocked, "Unlock Main Room Toy");
}

Asset<ToyDataBase> ItemsDisplayMainRoom::TryGetUnloadedAreaItemData(int index, RoomAreas area) const {
  if (area != RoomAreas::Room) return nullptr;
  return jumperToys.UnloadedRecord(static_cast<UnlockableItemType>(index));
}
