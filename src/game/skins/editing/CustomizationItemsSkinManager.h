#pragma once

#include <optional>

#include "engine/skeleton/components/SkeletonHost.h"
#include "game/skins/CustomizationSkinsManagerBase.h"
#include "game/skins/editing/EditingManagers.h"

// Edits the clothes and the make-up of one creature; the dress-up and make-up scenes have one: the template
// skins/EditingSkins. T is ClothType or MakeUpType. SkinItemsManagerBase says what the operations do.
class CustomizationItemsSkinManager : public CustomizationSkinsManagerBase {
 public:
  // Begins with the kind's saved items of that family.
  template <class T>
  void Init(AnimalTypes kind) {
    currentSkin = kind;
    Editor<T>().Init(AnimalSkinsManager::Instance().GetOrCreateCustomizationSkin(kind), Editor<T>().GetSkinItems(kind));
  }
  // The same, showing the creature. It comes first, and Init for the other family after it.
  template <class T>
  void InitAndSetSkin(AnimalTypes kind, SkeletonHost& skeleton) {
    AnimalSkinsManager::Instance().SetCustomizationSkin(kind, skeleton);
    Init<T>(kind);
  }

  template <class T>
  const OrderedMap<T, std::string>& GetCurrentItems() const {
    return Editor<T>().CurrentItems();
  }
  const SlotAttachmentsData& GetClothesAttachmentData() const { return *clothesManagerData->attachmentsData; }
  const MakeUpSlotAttachmentData& GetMakeUpAttachmentData() const { return *makeUpAttachmentData; }

  template <class Data>
  void AddItem(const Data& itemData) {
    Editor<decltype(itemData.Type())>().AddItem(itemData);
  }
  void AddClothItem(const ClothData& itemData) { AddItem(itemData); }
  void ApplyMakeUpSkin(const MakeUpToolData& toolData, const MakeUpPaintTargets& paintingAreas);
  void ReplaceApplyWithMakeUpSkin(const MakeUpToolData& toolData);

  template <class T>
  void TryRemoveItem(T itemType) {
    Editor<T>().TryRemoveItem(itemType, false);
  }
  template <class T>
  void TryRemoveItem(T itemType, const std::string& name) {
    Editor<T>().TryRemoveItem(itemType, name, false);
  }
  template <class T>
  bool TryRemoveItems(const std::vector<T>& itemTypes, bool ignoreCache) {
    return Editor<T>().TryRemoveItems(itemTypes, ignoreCache);
  }
  template <class T>
  void RemoveAllItems(bool ignoreCache) {
    Editor<T>().RemoveAllItems(ignoreCache);
  }
  template <class T>
  void RefreshSkinsFromCache() {
    Editor<T>().RefreshSkinsFromCache();
  }
  // Goes by what is saved, not by the selection.
  template <class T>
  bool TryRemoveNonMainSceneItemAssets() {
    return Editor<T>().TryRemoveNonMainSceneItemAssets(Editor<T>().GetSkinItems(currentSkin));
  }

  // The scene's last call: saves that family's selection, and lets go of the items of both.
  template <class T>
  void SaveAndClearAssets() {
    Editor<T>().SaveSkinData(currentSkin);
    std::remove_reference_t<decltype(Editor<T>())>::Cache::Instance().CleanUnusedItemSkinsCache();
    MakeUpManager().ResetReferences();
    ClothesManager().ResetReferences();
  }

 private:
  void InitSkinsItemsManagers() override;
  AnimalClothesManager& ClothesManager() const override { return clothes.value(); }
  AnimalMakeUpsManager& MakeUpManager() const override { return makeUp.value(); }

  template <class T>
  auto& Editor() const {
    if constexpr (std::is_same_v<T, ClothType>) {
      return ClothesManager();
    } else {
      return MakeUpManager();
    }
  }

  Asset<Material> spineTintMaterial;
  Asset<Material> drawMaterial;
  AnimalTypes currentSkin = AnimalTypes::None;
  mutable std::optional<AnimalClothesManager> clothes;
  mutable std::optional<AnimalMakeUpsManager> makeUp;
  DESIGNER_FIELDS(CustomizationItemsSkinManager, CustomizationSkinsManagerBase, spineTintMaterial, drawMaterial)
  SHOWN_STATE(currentSkin)
};
