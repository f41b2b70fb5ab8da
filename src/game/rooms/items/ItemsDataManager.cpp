/*
 * Keeps one saved flag per toy, under a key made of the family's name and the toy's number, with
 * the main room's old keys as a fallback for reading.
 */
#include "game/rooms/items/ItemsDataManager.h"

#include "game/core/data/SavedDataHelper.h"
#include "game/rooms/items/ToyTypes.h"

using enum UnlockedItemTypesKeys;

bool ItemsDataManager::IsItemSavedAsUnlocked(UnlockedItemTypesKeys key, int itemType) {
  if (key == BeachUnlockedItem || SavedDataHelper::GetBool(GetKey(key, itemType))) return true;
  return key == SortedItemUnlocked && SavedDataHelper::GetBool(GetOldKey(itemType));
}

void ItemsDataManager::SetItemLockState(UnlockedItemTypesKeys key, int itemType, bool unlocked) {
  SavedDataHelper::SetBool(GetKey(key, itemType), unlocked);
}

void ItemsDataManager::ClearData() {
  RemoveAllItems<SecondRoomUnlockableItemType>(MergeUnlockedItem);
  RemoveAllItems<UnlockableItemType>(SortedItemUnlocked);
  RemoveAllItems<BeachUnlockableItemType>(BeachUnlockedItem);
}

void ItemsDataManager::RemoveItem(UnlockedItemTypesKeys key, int itemType) {
  SetItemLockState(key, itemType, false);
  const std::string oldKey = GetOldKey(itemType);
  // The old flag must be cleared too, or IsItemSavedAsUnlocked would still find the toy through
  // its fallback. The key check keeps this from creating old keys in newer saves.
  if (key == SortedItemUnlocked && SavedData::HasKey(oldKey)) SavedDataHelper::SetBool(oldKey, false);
}
