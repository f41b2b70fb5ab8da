#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/materials/Material.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/skins/cache/ItemSkinCache.h"

// What is needed to fit the items of one family onto a skeleton.
template <class AttachmentsData>
struct ItemFitting {
  Asset<SkeletonData> skeleton;
  Asset<AttachmentsData> attachmentsData;
  Asset<Material> material;  // every item's materials are copies of it

  // Throws BadContent for a type without a record.
  template <class ItemType>
  const Skin& TemplateOf(ItemType type) const {
    const auto* record = attachmentsData->TryGetAttachment(type);
    const SharedSkin itemTemplate = record ? skeleton->FindSkin(record->spineSkinTemplateName) : nullptr;
    if (!itemTemplate) throw BadContent("there is no template skin for " + EnumName(type));
    return *itemTemplate;
  }
};

// The cache of one item family: it finds the items' data, builds their skins and dresses creatures in them.
template <class TItemType, class TItemData, class TAttachmentsData>
class SkinsItemsCacheManagerBase : public ItemSkinCache {
 public:
  using ItemType = TItemType;
  using ItemData = TItemData;
  using AttachmentsData = TAttachmentsData;
  using Fitting = ItemFitting<AttachmentsData>;
  using Items = OrderedMap<ItemType, std::string>;  // what one creature wears
  using ItemList = std::vector<Asset<ItemData>>;

  virtual ItemList LoadItemsDataByType(ItemType type) const = 0;
  // Empty when there is no such item.
  virtual Asset<ItemData> LoadItem(ItemType type, const std::string& name) const = 0;

  // Counts one more wearer even if the target had the item on already.
  void AddItem(Skin& target, const Fitting& fitting, const ItemData& data, const Items& replaced = {}) {
    ReleaseReplacedItems(target, replaced, data.Name());
    if (TryWearCached(target, data.Name())) return;
    if (fitting.attachmentsData->TryGetAttachment(data.Type())) StoreAndWear(target, CreateItemSkin(fitting, data));
  }

  // For costumes: nothing is stored and nothing is counted.
  void AddItemToSkinWithoutCache(Skin& target, const Fitting& fitting, const ItemData& data) const {
    const SkinRef* cached = Find(data.Name());
    target.AddSkin(*(cached ? cached->skin : CreateItemSkin(fitting, data)));
  }

  // Dresses the creature of an editing scene in all its items.
  void TryInitAllSkinItems(Skin& target, const Fitting& fitting, const Items& items) {
    for (const auto& [type, name] : items) {
      if (TryLoadAndAddSkinAsset(target, name)) continue;
      if (const Asset<ItemData> data = LoadItem(type, name)) AddItem(target, fitting, *data);
    }
  }

  // These two dress creatures for a room, leaving out the types that are not worn there.
  void TryInitSkinItemSkins(Skin& target, const Fitting& fitting, const Items& items) {
    Batch batch;
    AddSkinItems(target, fitting, items, batch);
  }
  void TryInitSkinsItemSkins(const std::vector<std::pair<SharedSkin, Items>>& targets, const Fitting& fitting) {
    if (targets.empty()) return;
    Batch batch;
    for (const auto& [target, items] : targets) AddSkinItems(*target, fitting, items, batch);
    SweepAfterBatch();
  }

 protected:
  ~SkinsItemsCacheManagerBase() = default;

  // A skin named after the item: the template's entries, with the item's pictures and materials of their own.
  virtual SharedSkin CreateItemSkin(const Fitting& fitting, const ItemData& data) const = 0;

  static Asset<Material> CreateMaterial(const Material& source, std::string name, const Sprite& picture) {
    const Asset<Material> material = source.Copy();
    material->SetName(std::move(name));
    material->SetMainTexture(picture.GetTexture());
    return material;
  }

  void ReleaseReplacedItems(Skin& target, const Items& replaced, const std::string& newName) {
    for (const auto& [type, name] : replaced) {
      if (name != newName) ReleaseReplaced(target, name);
    }
  }

 private:
  // Each type's items are listed at most once for all the creatures of a room. Their data holds no pixels, and what
  // nobody uses goes with the scene.
  using Batch = std::map<ItemType, ItemList>;

  void AddSkinItems(Skin& target, const Fitting& fitting, const Items& items, Batch& batch) {
    for (const auto& [type, name] : items) {
      if (!fitting.attachmentsData->IsLoadedInMainScene(type) || TryLoadAndAddSkinAsset(target, name)) continue;
      if (!batch.contains(type)) batch[type] = LoadItemsDataByType(type);
      const auto data = std::ranges::find(batch[type], name, [](auto& item) { return item->Name(); });
      if (data == batch[type].end()) {
        Log::Warning("Item data not found: {}. Skin: {}. Ignoring.", name, target.Name());
      } else {
        AddItem(target, fitting, **data);
      }
    }
  }
};
