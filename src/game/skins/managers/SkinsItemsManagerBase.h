#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/creatures/AnimalTypes.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/cache/SkinsItemsCacheManagerBase.h"

// Serves one item family for as long as a scene lasts: it joins the family's cache, its fitting, and the items that the
// player has saved for each kind.
template <class TCache>
class SkinsItemsManagerBase {
 public:
  using Cache = TCache;
  using ItemType = typename Cache::ItemType;
  using ItemData = typename Cache::ItemData;
  using Items = typename Cache::Items;
  using Fitting = typename Cache::Fitting;
  using Names = ItemSkinCache::Names;
  using TakenOff = std::vector<std::pair<ItemType, std::string>>;

  // Releases in bulk leave the non-loadable items alone.
  explicit SkinsItemsManagerBase(Fitting fitting, Names nonLoadableItems = {})
      : fitting(std::move(fitting)), nonLoadableItems(std::move(nonLoadableItems)) {}
  virtual ~SkinsItemsManagerBase() = default;

  const auto& AttachmentsData() const { return *fitting.attachmentsData; }

  // What is saved.
  virtual Items GetSkinItems(AnimalTypes kind) const = 0;
  virtual OrderedMap<AnimalTypes, Items> GetAllSkinsItems() const = 0;
  bool HasItems(AnimalTypes kind) const { return !GetSkinItems(kind).empty(); }

  // These two put the saved items on the kinds' customisation skins.
  void InitializeSkinItemSkins(AnimalTypes kind) const {
    if (HasItems(kind)) Cache::Instance().TryInitSkinItemSkins(*SkinToDress(kind), fitting, GetSkinItems(kind));
  }
  void InitializeSkinsItems(const std::vector<AnimalTypes>& kinds) const {
    std::vector<std::pair<SharedSkin, Items>> targets;
    for (AnimalTypes kind : kinds) {
      if (HasItems(kind)) targets.emplace_back(SkinToDress(kind), GetSkinItems(kind));
    }
    Cache::Instance().TryInitSkinsItemSkins(targets, fitting);
    Cache::Instance().CleanUnusedItemSkinsCache();
  }

  // These two change no counts, and do nothing without a skin.
  void AddItemToSkinWithoutCache(const SharedSkin& skin, const ItemData& data) const {
    if (skin) Cache::Instance().AddItemToSkinWithoutCache(*skin, fitting, data);
  }
  void RemoveItemFromSkin(const SharedSkin& skin, const ItemData& data) const {
    if (skin) skin->RemoveKeysOf(fitting.TemplateOf(data.Type()));
  }

  // Takes the item of that type off the skin, if `worn` has one.
  TakenOff RemoveAndGetItems(const SharedSkin& skin, const Items& worn, ItemType type, bool ignoreCache) const {
    const std::string* name = worn.Find(type);
    if (!name || !Cache::Instance().TryRemoveItem(skin, fitting.TemplateOf(type), *name, ignoreCache)) return {};
    return {{type, *name}};
  }

  void TryUnloadAllSkinItemAssets(AnimalTypes kind) const {
    for (const auto& [type, name] : GetSkinItems(kind)) Cache::Instance().TryUnloadItemAssets(name);
  }
  void TryUnloadAllSkinsItemAssets() const {
    for (const std::string& name : Loadable(SavedNames())) Cache::Instance().TryUnloadItemAssets(name);
  }
  // With `keepIgnored`, the non-loadable items and those of the kinds that are kept loaded stay in memory.
  void TryUnloadAllSkinsItemAssets(bool resetReferencesOnly, bool keepIgnored) const {
    if (resetReferencesOnly) return ResetReferencesOf(SavedNames());
    if (!keepIgnored) return Cache::Instance().TryUnloadAllSkinsItemAssets(SavedNames(), {});
    const Names used = SavedNames(true);
    Cache::Instance().TryUnloadAllSkinsItemAssets(Loadable(SavedNames(false)), used);
    ResetReferencesOf(used);
  }

 protected:
  Fitting fitting;

 private:
  static SharedSkin SkinToDress(AnimalTypes kind) {
    return AnimalSkinsManager::Instance().GetOrCreateCustomizationSkin(kind);
  }

  // Once for each wearer: of all kinds, or only of those that are, or are not, kept loaded.
  Names SavedNames(std::optional<bool> keptLoaded = {}) const {
    Names names;
    for (const auto& [kind, items] : GetAllSkinsItems()) {
      if (keptLoaded && AnimalSkinsManager::Instance().IsKeptLoaded(kind) != *keptLoaded) continue;
      for (const auto& item : items) names.push_back(item.second);
    }
    return names;
  }

  Names Loadable(Names names) const {
    for (const std::string& name : nonLoadableItems) std::erase(names, name);
    return names;
  }

  void ResetReferencesOf(const Names& names) const {
    for (const std::string& name : Loadable(names)) Cache::Instance().TryResetItemAssetsRefs(name);
  }

  Names nonLoadableItems;
};
