/*
 * Splits the second room's toys into two families and picks one by area: the merge game's for the
 * indoor areas, the beach's for the beach. Loading, flags and skins are left to the base's
 * templates, which take the chosen family and its key. An area outside both unlocks nothing and
 * finds nothing.
 */
#include "game/rooms/items/ItemsDisplaySecondRoom.h"

REGISTER(ItemsDisplaySecondRoom)

namespace {

// The room and the kitchen share one family, so the same index means the same toy in both.
bool IsIndoors(RoomAreas area) { return area == RoomAreas::Room || area == RoomAreas::Kitchen; }

}  // namespace

void ItemsDisplaySecondRoom::ApplyCustomSkinToBeachItems(const std::vector<BeachUnlockableItemType>& itemTypes) {
  // Being a set of types that shrinks as skins are applied, it keeps only the toys still waiting.
  beachToys.pendingCustomSkins.insert(itemTypes.begin(), itemTypes.end());
  ApplyPendingCustomSkins(beachToys);
}

void ItemsDisplaySecondRoom::Init() {
  ItemsDisplayBase::Init();
  mergeToys.CollectRecords(RoomID::Second);
  beachToys.CollectRecords(RoomID::Second);
}

void ItemsDisplaySecondRoom::DisplayItems() {
  DisplayAreaItems(mergeToys, UnlockedItemTypesKeys::MergeUnlockedItem);
  // The beach's flags always read as set, so this places each beach toy that has a record.
  DisplayAreaItems(beachToys, UnlockedItemTypesKeys::BeachUnlockedItem);
  ItemsDisplayBase::DisplayItems();
}

void ItemsDisplaySecondRoom::UnlockAreaUnlockableItem(int level, RoomAreas area) {
  if (IsIndoors(area)) {
    LoadAreaUnlockableItem(level, mergeToys, UnlockedItemTypesKeys::MergeUnlockedItem, "Unlock Second Room Toy");
  } else if (area == RoomAreas::Beach) {
    LoadAreaUnlockableItem(level, beachToys, UnlockedItemTypesKeys::BeachUnlockedItem, "Unlock Beach Toy");
  }
}

Asset<ToyDataBase> ItemsDisplaySecondRoom::TryGetUnloadedAreaItemData(int index, RoomAreas area) const {
  if (IsIndoors(area)) return mergeToys.UnloadedRecord(static_cast<SecondRoomUnlockableItemType>(index));
  if (area == RoomAreas::Beach) return beachToys.UnloadedRecord(static_cast<BeachUnlockableItemType>(index));
  return nullptr;
}

std::vector<Ref<UnlockableItem>> ItemsDisplaySecondRoom::AreaItems(RoomAreas area) const {
  if (IsIndoors(area)) return mergeToys.Items();
  if (area == RoomAreas::Beach) return beachToys.Items();
  return {};
}
