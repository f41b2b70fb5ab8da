/*
 * Binds the generic item manager once to the clothes cache and once to the make-up cache, and
 * supplies the saved items that the base goes by when it loads or unloads skins in bulk.
 */
#pragma once

#include "game/skins/cache/ClothSkinsCacheManager.h"
#include "game/skins/cache/MakeUpSkinsCacheManager.h"
#include "game/skins/managers/SkinsItemsManagerBase.h"

class ClothSkinsManager : public SkinsItemsManagerBase<ClothSkinsCacheManager> {
 public:
  using SkinsItemsManagerBase::SkinsItemsManagerBase;

  Items GetSkinItems(AnimalTypes kind) const override;
  OrderedMap<AnimalTypes, Items> GetAllSkinsItems() const override;

  // Takes off all of `worn` that occupies the body slot.
  TakenOff RemoveAndGetSlotItems(const SharedSkin& skin, const Items& worn, ClothingSlot slot, bool ignoreCache) const;
};

class MakeUpSkinsManager : public SkinsItemsManagerBase<MakeUpSkinsCacheManager> {
 public:
  using SkinsItemsManagerBase::SkinsItemsManagerBase;

  Items GetSkinItems(AnimalTypes kind) const override;
  OrderedMap<AnimalTypes, Items> GetAllSkinsItems() const override;
};
