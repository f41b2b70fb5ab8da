/*
 * Sets up the make-up and clothes managers for one skeleton and passes the make-up calls on to the
 * make-up manager.
 */
#include "game/skins/editing/CustomizationItemsSkinManager.h"

REGISTER(CustomizationItemsSkinManager)

void CustomizationItemsSkinManager::InitSkinsItemsManagers() {
  makeUp.emplace(spineTintMaterial, drawMaterial,
                 AnimalMakeUpsManager::Fitting{skeletonDataAsset, makeUpAttachmentData, spineMaterial});
  // Only the attachment records come from clothesManagerData; skeleton and material are the ones
  // given to the make-up, so both fit the same creature.
  clothes.emplace(AnimalClothesManager::Fitting{skeletonDataAsset, clothesManagerData->attachmentsData, spineMaterial});
}

void CustomizationItemsSkinManager::ApplyMakeUpSkin(const MakeUpToolData& toolData,
                                                    const MakeUpPaintTargets& paintingAreas) {
  MakeUpManager().ApplyMakeUpSkin(toolData, paintingAreas);
}

void CustomizationItemsSkinManager::ReplaceApplyWithMakeUpSkin(const MakeUpToolData& toolData) {
  MakeUpManager().ReplaceApplyWithMakeUpSkin(toolData);
}
