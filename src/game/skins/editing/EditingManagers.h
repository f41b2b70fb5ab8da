#pragma once

#include "game/skins/editing/SkinItemsManagerBase.h"

// A new piece of clothing takes off whatever shares a body slot with it.
class AnimalClothesManager final : public SkinItemsManagerBase<ClothSkinsManager> {
 public:
  using SkinItemsManagerBase::SkinItemsManagerBase;

  void SaveSkinData(AnimalTypes kind) const override;

 private:
  void OnProcessAddNewAndRemoveOldItem(ClothType type, Items& removed) override;
};

class AnimalMakeUpsManager final : public SkinItemsManagerBase<MakeUpSkinsManager> {
 public:
  AnimalMakeUpsManager(Asset<Material> spineTintMaterial, Asset<Material> drawMaterial, Fitting fitting);

  // Puts on the tool's paint skin, in place of any make-up of its type.
  void ApplyMakeUpSkin(const MakeUpToolData& tool, const MakeUpPaintTargets& paintingAreas);
  // Swaps the paint skin for the finished make-up.
  void ReplaceApplyWithMakeUpSkin(const MakeUpToolData& tool);

  void SaveSkinData(AnimalTypes kind) const override;

 private:
  Asset<Material> spineTintMaterial;  // for make-up that fades in
  Asset<Material> drawMaterial;       // for all that is painted
};
