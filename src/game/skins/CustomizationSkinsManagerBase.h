#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"
#include "game/skins/data/ClothesTables.h"

class ClothSkinsManager;
class MakeUpSkinsManager;
class SkeletonHost;

// Dresses creatures in what the player has saved for them, and in costumes. Nothing here changes what is saved.
// An operation on a skin that does not exist does nothing.
class CustomizationSkinsManagerBase : public Component {
 public:
  using TakenOff = std::vector<std::pair<ClothType, std::string>>;

  // What becomes of the items' textures when a scene is left.
  struct Release {
    bool unloadDressUp = true;  // otherwise the clothes only lose their holders, and stay for the next scene
    bool unloadMakeUp = true;
    bool keepIgnored = false;  // spares the restaurant clothes and all that the kinds which are kept loaded wear
  };

  void OnCreate() override;
  bool IsInitialized() const { return isInitialized; }

  const OrderedMap<ClothType, SlotAttachment>& ClothAttachments() const;
  const RestaurantClothesData& MasterChefItems() const { return *clothesManagerData->masterChefItems; }

  // Gets the saved items ready: of all the creatures of a room at once, or of one that comes later.
  void InitializeAnimalsItemSkins(const std::vector<AnimalTypes>& kinds);
  void InitializeAnimalItemSkins(AnimalTypes kind);
  // Shows the kind as it is dressed and answers true, or, if it has never worn anything, its base skin.
  bool SetCustomizationSkinOrDefault(AnimalTypes kind, SkeletonHost& skeleton);

  // These two take saved clothes off: of one type from the customisation skin, or all in a body slot from whichever
  // skin is worn. With `ignoreCache` it is only for a while, and TryAddClothToSkinFromCache puts them back.
  TakenOff RemoveAndGetItems(AnimalTypes kind, ClothType type, bool ignoreCache);
  TakenOff RemoveAndGetSlotItems(AnimalTypes kind, ClothingSlot slot, bool ignoreCache);
  void TryAddClothToSkinFromCache(AnimalTypes kind, const std::string& name);
  // False when the kind wears none of that type.
  bool RemoveMakeupOfType(AnimalTypes kind, MakeUpType type);

  // Costumes, which are not counted: on the custom skin, or on whichever skin is worn.
  void AddClothToCustomSkin(AnimalTypes kind, const ClothData& cloth);
  void RemoveCustomSkinCloth(AnimalTypes kind, const ClothData& cloth);
  void RemoveCustomSkinClothes(AnimalTypes kind, const Clothes& clothes);
  void AddClothToAnySkin(AnimalTypes kind, const ClothData& cloth);
  void RemoveAnySkinItem(AnimalTypes kind, const ClothData& cloth);

  // For a creature that leaves.
  void TryUnloadAllAnimalItemAssets(AnimalTypes kind);
  // All but the restaurant clothes.
  void TryUnloadAllAnimalsItemAssets();
  void TryUnloadAllAnimalsItemAssets(const Release& release);

 protected:
  virtual void InitSkinsItemsManagers() = 0;
  virtual ClothSkinsManager& ClothesManager() const = 0;
  virtual MakeUpSkinsManager& MakeUpManager() const = 0;

  Asset<SkeletonData> skeletonDataAsset;
  Asset<Material> spineMaterial;
  Asset<ClothesManagerData> clothesManagerData;
  Asset<MakeUpSlotAttachmentData> makeUpAttachmentData;

 private:
  bool isInitialized = false;
  DESIGNER_FIELDS(CustomizationSkinsManagerBase, Component, skeletonDataAsset, spineMaterial, clothesManagerData,
                  makeUpAttachmentData)
};
