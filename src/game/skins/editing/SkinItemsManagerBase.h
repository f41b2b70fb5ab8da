#pragma once

#include "game/skins/managers/ItemSkinsManagers.h"

// Adds to a family's item manager the selection of the one creature that is being dressed or made up.
// Ignoring the cache takes an item off without touching its counts.
template <class Manager>
class SkinItemsManagerBase : public Manager {
 public:
  using typename Manager::Cache;
  using typename Manager::ItemData;
  using typename Manager::Items;
  using typename Manager::ItemType;

  using Manager::Manager;

  // Begins with these items on this skin.
  void Init(SharedSkin skin, Items items) {
    selectedSkin = std::move(skin);
    selectedItems = std::move(items);
    if (selectedSkin) Cache::Instance().TryInitAllSkinItems(*selectedSkin, this->fitting, selectedItems);
  }

  const Items& CurrentItems() const { return selectedItems; }

  // Without a skin it throws before the selection changes.
  void AddItem(const ItemData& data) {
    Skin& skin = SelectedSkin();
    Items removed = AddNewItemAndGetRemovedItems(data.Name(), data.Type());
    Cache::Instance().AddItem(skin, this->fitting, data, std::move(removed));
  }

  bool TryRemoveItem(ItemType type, bool ignoreCache) {
    return !this->RemoveAndGetItems(selectedSkin, selectedItems, type, ignoreCache).empty() &&
           selectedItems.erase(type);
  }
  // Only if that is the item worn.
  bool TryRemoveItem(ItemType type, const std::string& name, bool ignoreCache) {
    return selectedItems.GetOr(type) == name && TryRemoveItem(type, ignoreCache);
  }
  // True if any of them was worn.
  bool TryRemoveItems(const std::vector<ItemType>& types, bool ignoreCache) {
    bool removed = false;
    for (ItemType type : types) removed |= TryRemoveItem(type, ignoreCache);
    return removed;
  }

  // Ignoring the cache also keeps the selection, so that RefreshSkinsFromCache can put it all back.
  void RemoveAllItems(bool ignoreCache) {
    for (ItemType type : selectedItems.Keys()) this->RemoveAndGetItems(selectedSkin, selectedItems, type, ignoreCache);
    if (!ignoreCache) selectedItems.clear();
  }
  void RefreshSkinsFromCache() {
    for (const auto& [type, name] : selectedItems) Cache::Instance().TryAddItemToSkinFromCache(SelectedSkin(), name);
  }

  // Takes off those of the items that are not worn in the rooms. True if there were any.
  bool TryRemoveNonMainSceneItemAssets(const Items& items) {
    bool removed = false;
    for (ItemType type : items.Keys()) {
      if (this->AttachmentsData().IsLoadedInMainScene(type)) continue;
      removed |= !this->RemoveAndGetItems(selectedSkin, items, type, false).empty();
    }
    return removed;
  }

  void ResetReferences() {
    for (const auto& [type, name] : selectedItems) Cache::Instance().TryResetItemAssetsRefs(name);
  }

  virtual void SaveSkinData(AnimalTypes kind) const = 0;

 protected:
  // Moves from the selection to `removed` whatever cannot be worn with a type that was not worn so far.
  virtual void OnProcessAddNewAndRemoveOldItem(ItemType /*type*/, Items& /*removed*/) {}

  Items AddNewItemAndGetRemovedItems(const std::string& name, ItemType type) {
    Items removed;
    if (const std::string* worn = selectedItems.Find(type)) {
      removed[type] = *worn;
    } else {
      OnProcessAddNewAndRemoveOldItem(type, removed);
    }
    selectedItems[type] = name;
    return removed;
  }

  Skin& SelectedSkin() const {
    if (!selectedSkin) EmptyReference::Throw(typeid(Skin));
    return *selectedSkin;
  }

  Items selectedItems;

 private:
  SharedSkin selectedSkin;
};
