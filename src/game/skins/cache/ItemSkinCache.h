#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/skins/Skin.h"

class Texture;

// The item skins of one family, by item name. An item skin is built once and merged into the skin of every creature
// that wears the item; two counts decide when its textures leave memory and when it is forgotten.
// A count may fall below zero, which means the same as zero.
class ItemSkinCache {
 public:
  using Names = std::vector<std::string>;

  struct SkinRef {
    SharedSkin skin;
    bool isLoaded = true;   // its materials have their textures
    int skinRefsCount = 1;  // skins that carry its entries
    int useRefsCount = 1;   // holders that need its textures
  };

  // Null when the item is not cached. The operations below do nothing for such an item.
  const SkinRef* Find(const std::string& name) const;

  // Takes the template's entries off the target. Ignoring the cache leaves the counts, so that the item can be put back
  // with TryAddItemToSkinFromCache. False only when there is no target.
  bool TryRemoveItem(const SharedSkin& target, const Skin& itemTemplate, const std::string& name, bool ignoreCache);
  void TryAddItemToSkinFromCache(Skin& target, const std::string& name) const;

  // One holder fewer; the textures go with the last.
  void TryUnloadItemAssets(const std::string& name);
  // No holders, but the textures stay until the next sweep.
  void TryResetItemAssetsRefs(const std::string& name);
  // Of the released names, those in use are only reset.
  void TryUnloadAllSkinsItemAssets(const Names& released, const Names& inUse);
  // Forgets what no skin carries, and releases the textures of what nobody holds.
  void CleanUnusedItemSkinsCache();

 protected:
  ~ItemSkinCache() = default;

  // One more wearer of a cached item. False when it is not cached.
  bool TryWearCached(Skin& target, const std::string& name);
  // The same, for a target that may still carry the item from an earlier scene.
  bool TryLoadAndAddSkinAsset(Skin& target, const std::string& name);
  // Its first wearer.
  void StoreAndWear(Skin& target, SharedSkin itemSkin);
  // For an item that another is about to replace.
  void ReleaseReplaced(Skin& target, const std::string& name);
  void SweepAfterBatch();

 private:
  SkinRef* Record(const std::string& name);
  static void LoadAttachmentAssets(SkinRef& record);
  void UnloadSkinAttachments(SkinRef& record);
  bool OtherSkinContainsTexture(const SkinRef& record, const Texture& texture) const;

  std::map<std::string, SkinRef> itemSkinsCache;
};
