#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/rooms/items/ItemsDataManager.h"
#include "game/rooms/items/ToyFamily.h"

// A room's toy loader: it places the toys that have been earned, as its own children. A toy without a record is never
// offered, and asking for one does nothing. The look-ups give empty when there is no such toy or record.
//
// The base has the toys that come by the number of adults and by the room's own rules. Each room adds its area toys,
// which are won in mini-games.
class ItemsDisplayBase : public Component {
 public:
  static constexpr const char* TOY_TRACKING_CATEGORY = "Unlockable Toys";

  // Before all else.
  virtual void Init();
  // Places whatever is earned and not there yet.
  virtual void DisplayItems();
  // Puts out the gift boxes that the number of adults has earned.
  void TryGiveAnimalItems();
  // Once the creatures are in the room: these take up the sleep or the match that was going on when it was left.
  void TryInitBeds() const;
  void TryBeginMatchingMachineSequence() const;

  void UnlockAnimalItem(GiftboxType type);
  void UnlockSpecialItem(SpecialUnlockableItems itemType);
  virtual void UnlockAreaUnlockableItem(int level, RoomAreas area) = 0;
  void UnloadSpecialItem(SpecialUnlockableItems itemType);
  // Now, or as soon as the toy is placed.
  void ApplyCustomSkinToSpecialItems(const std::vector<SpecialUnlockableItems>& itemTypes);

  Asset<SpecialUnlockableToyData> TryGetSpecialItemData(SpecialUnlockableItems itemType) const;
  // Only while the toy is not in the room.
  Asset<SpecialUnlockableToyData> TryGetUnloadedSpecialItemData(SpecialUnlockableItems itemType) const;
  Asset<AnimalUnlockableToyData> TryGetUnloadedAnimalItemData(ToyUnlockedByAnimalType itemType) const;
  virtual Asset<ToyDataBase> TryGetUnloadedAreaItemData(int index, RoomAreas area) const = 0;

  // Every placed toy that is a T, in the order of their placing.
  template <class T>
  std::vector<Ref<T>> GetItems() const {
    return OfClass<T>(loadedItems);
  }
  // The first of them: `GetItem<ToyKitchen>()`.
  template <class T>
  Ref<T> GetItem() const {
    return FirstOfClass<T>(loadedItems);
  }
  template <class T>
  Ref<T> GetSpecialItem(SpecialUnlockableItems itemType) const {
    return specialToys.Item(itemType).template As<T>();
  }
  template <class T>
  Ref<T> GetAreaItemByType(RoomAreas area) const {
    return FirstOfClass<T>(AreaItems(area));
  }

  // The room's initial width, widened to its toys.
  virtual Vec2 GetMinMax() const;
  // What stands on the floor and is touched like a toy, which a view's side should not cut: the toys, and what else
  // the room puts among them.
  virtual std::vector<Ref<GameObject>> StandingThings() const;
  // After the view has changed its size.
  virtual void ReinitializeItemSpineOptimisers();
  // As the room is left.
  void DisableAllItems();

 protected:
  virtual std::vector<Ref<UnlockableItem>> AreaItems(RoomAreas area) const = 0;

  // Places every toy of the family whose flag is set.
  template <class Data>
  void DisplayAreaItems(ToyFamily<Data>& toys, UnlockedItemTypesKeys key) {
    for (const auto& [type, record] : toys.records) {
      const int index = static_cast<int>(type);
      if (toys.IsLoaded(type) || !ItemsDataManager::IsItemSavedAsUnlocked(key, index)) continue;
      // This carries an old save's flag over. The beach needs none.
      if (key != UnlockedItemTypesKeys::BeachUnlockedItem) ItemsDataManager::SetItemLockState(key, index, true);
      LoadItemResources(*record, toys.items[type]);
    }
    ApplyPendingCustomSkins(toys);
  }

  template <class Data>
  void LoadAreaUnlockableItem(int index, ToyFamily<Data>& toys, UnlockedItemTypesKeys key, const char* trackedAction) {
    const auto type = static_cast<typename Data::Type>(index);
    const Asset<Data> record = toys.UnloadedRecord(type);
    if (!record) return;
    ItemsDataManager::SetItemLockState(key, index, true);
    LoadItemResources(*record, toys.items[type]);
    TrackUnlock(trackedAction, EnumName(type));
  }

  template <class Data>
  static void ApplyPendingCustomSkins(ToyFamily<Data>& toys) {
    std::erase_if(toys.pendingCustomSkins, [&](auto type) { return TryApplyCustomSkinToItem(toys.Item(type)); });
  }

 private:
  using Items = std::vector<Ref<UnlockableItem>>;

  template <class T>
  static std::vector<Ref<T>> OfClass(const Items& items) {
    std::vector<Ref<T>> found;
    for (const Ref<UnlockableItem>& item : items) {
      if (const Ref<T> match = item.template As<T>()) found.push_back(match);
    }
    return found;
  }
  template <class T>
  static Ref<T> FirstOfClass(const Items& items) {
    const std::vector<Ref<T>> found = OfClass<T>(items);
    return found.empty() ? nullptr : found.front();
  }

  // Also sets the flag of the toy's name.
  template <class Data>
  void LoadItem(ToyFamily<Data>& toys, typename Data::Type type);
  // Fills `slot` before the room hears of the toy.
  void LoadItemResources(const ToyDataBase& data, Ref<UnlockableItem>& slot);
  static bool TryApplyCustomSkinToItem(Ref<UnlockableItem> item);
  static void TrackUnlock(const char* action, const std::string& toy);

  ToyFamily<AnimalUnlockableToyData> animalToys;
  ToyFamily<SpecialUnlockableToyData> specialToys;
  Items loadedItems;  // Of every family.
  DESIGNER_FIELDS(ItemsDisplayBase, Component)
};
