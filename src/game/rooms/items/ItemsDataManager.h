#pragma once

#include <string>

#include "engine/base/Enum.h"

// The families of saved flags: the main room's, the second room's, the main room's in old saves, and the beach's.
NAMED_ENUM(UnlockedItemTypesKeys, SortedItemUnlocked, MergeUnlockedItem, ItemUnlocked, BeachUnlockedItem)

// Remembers which of the toys that are won in mini-games have been unpacked.
class ItemsDataManager {
 public:
  static std::string GetKey(UnlockedItemTypesKeys key, int index) { return EnumName(key) + std::to_string(index); }
  static std::string GetOldKey(int index) { return GetKey(UnlockedItemTypesKeys::ItemUnlocked, index); }

  // Always true on the beach.
  static bool IsItemSavedAsUnlocked(UnlockedItemTypesKeys key, int itemType);
  static void SetItemLockState(UnlockedItemTypesKeys key, int itemType, bool unlocked);

  template <NamedEnum ToyType>
  static void RemoveAllItems(UnlockedItemTypesKeys key) {
    for (const ToyType type : EnumValues<ToyType>()) RemoveItem(key, static_cast<int>(type));
  }
  static void ClearData();

 private:
  static void RemoveItem(UnlockedItemTypesKeys key, int itemType);
};
