#pragma once

#include "engine/base/Singleton.h"
#include "game/skins/cache/SkinsItemsCacheManagerBase.h"
#include "game/skins/data/ClothData.h"
#include "game/skins/data/SlotAttachments.h"

// The skins of all clothes. Items and sets lie in the main folder, in the first extra pack, which the main wardrobe
// also lists, and in the beach pack.
class ClothSkinsCacheManager final : public SkinsItemsCacheManagerBase<ClothType, ClothData, SlotAttachmentsData>,
                                     public Singleton<ClothSkinsCacheManager> {
 public:
  // These two look in all three folders, in that order.
  ItemList LoadItemsDataByType(ClothType type) const override;
  Asset<ClothData> LoadItem(ClothType type, const std::string& name) const override;

  ItemList LoadRegularClothesByTypes(const std::vector<ClothType>& types) const;
  ItemList LoadBeachClothesByTypes(const std::vector<ClothType>& types) const;
  std::vector<Asset<ClothSetData>> LoadRegularClothSets() const;
  std::vector<Asset<ClothSetData>> LoadBeachClothSets() const;

 private:
  SharedSkin CreateItemSkin(const Fitting& fitting, const ClothData& data) const override;
};
