/*
 * Shares item skins between creatures and tracks them with two counts: skinRefsCount for the skins
 * that contain the item, and useRefsCount for the uses that need its textures. Wearing raises
 * both, and the unload methods lower or reset the use count. Textures may go while the record
 * stays, so that the item can be loaded again; the sweep erases records whose counts are both used
 * up.
 */
#include "game/skins/cache/ItemSkinCache.h"

#include "engine/skeleton/skins/Attachment.h"

const ItemSkinCache::SkinRef* ItemSkinCache::Find(const std::string& name) const {
  const auto found = itemSkinsCache.find(name);
  return found == itemSkinsCache.end() ? nullptr : &found->second;
}

ItemSkinCache::SkinRef* ItemSkinCache::Record(const std::string& name) { return const_cast<SkinRef*>(Find(name)); }

bool ItemSkinCache::TryWearCached(Skin& target, const std::string& name) {
  SkinRef* record = Record(name);
  if (!record) return false;
  record->skinRefsCount++;
  record->useRefsCount++;
  LoadAttachmentAssets(*record);
  target.AddSkin(*record->skin);
  return true;
}

bool ItemSkinCache::TryLoadAndAddSkinAsset(Skin& target, const std::string& name) {
  SkinRef* record = Record(name);
  // A target that already has the item's keys gains a use but no skin reference. With counts of 1
  // and 0 after a reset, it ends at 1 and 1, not 2 and 1.
  if (!record || !target.HasKeysOf(*record->skin)) return TryWearCached(target, name);
  record->useRefsCount++;
  LoadAttachmentAssets(*record);
  return true;
}

void ItemSkinCache::StoreAndWear(Skin& target, SharedSkin itemSkin) {
  target.AddSkin(*itemSkin);
  LoadAttachmentAssets(itemSkinsCache[itemSkin->Name()] = {itemSkin});
}

void ItemSkinCache::ReleaseReplaced(Skin& target, const std::string& name) {
  SkinRef* record = Record(name);
  if (!record) return;
  target.RemoveKeysOf(*record->skin);
  // Counts of 1 and 1 drop to a sum of 0 and the record is erased; 2 and 2 leave 1 and 1, and it
  // stays.
  if (--record->skinRefsCount + --record->useRefsCount <= 0) itemSkinsCache.erase(name);
}

bool ItemSkinCache::TryRemoveItem(const SharedSkin& target, const Skin& itemTemplate, const std::string& name,
                                  bool ignoreCache) {
  if (!target) return false;
  target->RemoveKeysOf(itemTemplate);
  // Nothing is unloaded here even when the counts reach zero; that is left to a later sweep.
  if (SkinRef* record = Record(name); record && !ignoreCache) {
    record->skinRefsCount--;
    record->useRefsCount--;
  }
  return true;
}

void ItemSkinCache::TryAddItemToSkinFromCache(Skin& target, const std::string& name) const {
  if (const SkinRef* record = Find(name)) target.AddSkin(*record->skin);
}

void ItemSkinCache::TryUnloadItemAssets(const std::string& name) {
  SkinRef* record = Record(name);
  if (!record) return;
  record->useRefsCount--;
  // Textures stay only while both counts are positive. Skin 1 and use 2 leaves use 1 and keeps
  // them; skin 0 and use 3 unloads at once, and the use count is set to 0.
  if (record->useRefsCount > 0 && record->skinRefsCount > 0) return;
  record->useRefsCount = 0;
  UnloadSkinAttachments(*record);
}

void ItemSkinCache::TryResetItemAssetsRefs(const std::string& name) {
  // The textures stay loaded, but a sweep will unload them unless the item is used again first.
  if (SkinRef* record = Record(name)) record->useRefsCount = 0;
}

void ItemSkinCache::TryUnloadAllSkinsItemAssets(const Names& released, const Names& inUse) {
  // A name listed twice gives back two uses.
  for (const std::string& name : released) {
    if (std::ranges::find(inUse, name) != inUse.end()) {
      TryResetItemAssetsRefs(name);
    } else {
      TryUnloadItemAssets(name);
    }
  }
}

void ItemSkinCache::CleanUnusedItemSkinsCache() {
  for (auto& [name, record] : itemSkinsCache) {
    if (record.skinRefsCount <= 0) record.useRefsCount = 0;
  }
  SweepAfterBatch();
}

void ItemSkinCache::SweepAfterBatch() {
  // Unloading comes before erasing because it needs the records. If two unused items share a
  // texture, the first leaves it alone as the second is still marked loaded, and the second then
  // releases it.
  for (auto& [name, record] : itemSkinsCache) {
    if (record.useRefsCount <= 0) UnloadSkinAttachments(record);
  }
  std::erase_if(itemSkinsCache,
                [](auto& each) { return each.second.useRefsCount <= 0 && each.second.skinRefsCount <= 0; });
}

void ItemSkinCache::LoadAttachmentAssets(SkinRef& record) {
  for (const Skin::Entry& entry : record.skin->Entries()) {
    const AtlasPage& page = entry.attachment->Page();
    // Needed on each load, because unloading clears the material's texture.
    page.material->SetMainTexture(page.texture);
    page.texture->Prefetch();
  }
  record.isLoaded = true;
}

void ItemSkinCache::UnloadSkinAttachments(SkinRef& record) {
  for (const Skin::Entry& entry : record.skin->Entries()) {
    const AtlasPage& page = entry.attachment->Page();
    if (!OtherSkinContainsTexture(record, *page.texture)) Resources::Unload(page.texture);
    page.material->SetMainTexture(nullptr);
  }
  record.isLoaded = false;
}

bool ItemSkinCache::OtherSkinContainsTexture(const SkinRef& record, const Texture& texture) const {
  const auto drawsFromIt = [&](const Skin::Entry& entry) { return entry.attachment->Page().texture.Get() == &texture; };
  return std::ranges::any_of(itemSkinsCache, [&](const auto& each) {
    const SkinRef& other = each.second;
    // Records that are not loaded do not count, or two unloaded items could keep a shared texture
    // alive for each other.
    return &other != &record && other.isLoaded && std::ranges::any_of(other.skin->Entries(), drawsFromIt);
  });
}
