/*
 * Gives each item family its own way of changing the selection while one creature is edited.
 * Clothing clears rivals from the body slots it needs; make-up goes on as a paint skin first and
 * is later swapped for the finished item. Nothing reaches PlayerDataManager until SaveSkinData.
 */
#include "game/skins/editing/EditingManagers.h"

#include "game/core/data/PlayerDataManager.h"

void AnimalClothesManager::SaveSkinData(AnimalTypes kind) const {
  PlayerDataManager::Instance().SetAnimalClothing(kind, selectedItems);
}

void AnimalClothesManager::OnProcessAddNewAndRemoveOldItem(ClothType type, Items& removed) {
  const auto& records = AttachmentsData().ClothAttachments();
  for (ClothingSlot slot : records.at(type).slots) {
    // One search per slot is enough, since a type joins the selection only after its slots are
    // cleared. A rival that covers two of them is gone before the second search.
    const auto rival =
        std::ranges::find_if(selectedItems, [&](auto& item) { return records.at(item.first).Occupies(slot); });
    if (rival == selectedItems.end()) continue;
    const ClothType rivalType = rival->first;
    removed[rivalType] = rival->second;
    selectedItems.erase(rivalType);
  }
}

AnimalMakeUpsManager::AnimalMakeUpsManager(Asset<Material> spineTintMaterial, Asset<Material> drawMaterial,
                                           Fitting fitting)
    : SkinItemsManagerBase(std::move(fitting)),
      spineTintMaterial(std::move(spineTintMaterial)),
      drawMaterial(std::move(drawMaterial)) {}

void AnimalMakeUpsManager::ApplyMakeUpSkin(const MakeUpToolData& tool, const MakeUpPaintTargets& paintingAreas) {
  const bool fadesIn = AttachmentsData().MakeUpAttachments().at(tool.Type()).makeUpApplyMode == MakeUpApplyMode::FadeIn;
  Fitting forPaint = fitting;
  forPaint.material = fadesIn ? spineTintMaterial : drawMaterial;
  // Fetched first because it throws without a skin, and the selection must still be unchanged
  // then.
  Skin& skin = SelectedSkin();
  Items removed = AddNewItemAndGetRemovedItems(tool.ApplyToolName(), tool.Type());
  Cache::Instance().AddMakeUpForPaint(skin, forPaint, tool, paintingAreas, std::move(removed));
}

void AnimalMakeUpsManager::ReplaceApplyWithMakeUpSkin(const MakeUpToolData& tool) {
  // This also drops the paint skin from the selection, so AddItem finds nothing of the type to
  // pass on as removed.
  TryRemoveItem(tool.Type(), true);
  AddItem(tool);
}

void AnimalMakeUpsManager::SaveSkinData(AnimalTypes kind) const {
  PlayerDataManager::Instance().SetAnimalFacePaint(kind, selectedItems);
}
