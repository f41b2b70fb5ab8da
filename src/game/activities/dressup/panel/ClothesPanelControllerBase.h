#pragma once

#include "game/activities/dressup/panel/ClothScrolls.h"

class DressUpControllerBase;

// The panel beside the creature: a column of groups, and next to it the clothes of the chosen group, or the sets.
// It hands every choice to the screen. Only the group that is shown is held in memory.
class ClothesPanelControllerBase : public Component {
 public:
  DressUpControllerBase& DressUpController() const;
  int MaxIconSize() const { return maxClothingIconSize; }
  // Empty while the sets are shown.
  const ClothGroup& CurrentTypes() const { return currentTypes; }

  // The screen calls these two once it has dimmed.
  void LoadClothType(const std::string& currentItemName);
  void LoadClothSets();
  // Marks that cloth as worn; a blank name marks none.
  void UpdateClothesInteraction(const std::string& currentItemName) { clothesScroll->SetItemName(currentItemName); }
  void ToggleMaskWarnings(bool isEnabled);
  void UnloadSets();
  void ClearButtonData() { clothesScroll->Clear(); }

  // For the columns, whenever they fill a button.
  void AddClothButtonCallback(ClothButton& button);
  void AddClothSetCallback(ClothSetButton& button);
  void SetTypeButtonCallback(ClothTypeButton& button);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual Clothes FindClothes(const ClothGroup& types) const = 0;
  virtual ClothSetScroll::Sets FindSets() const = 0;

 private:
  void OnPanelAppear();
  void OnTypeButtonInit();
  void OnClothTypeClick(ClothGroup types);
  void OnClothClick(Asset<ClothData> cloth);
  void OnClothSetClick(Asset<ClothSetData> set);
  void CheckForCategoryNotificationRemove();

  int maxClothingIconSize = 200;
  Ref<ClothItemScroll> clothesScroll;
  Ref<ClothTypeScroll> clothTypesScroll;
  Ref<ClothSetScroll> clothSetScroll;
  Ref<GameObject> panelLock;  // Takes the touches while the panel grows.
  Ref<DressUpControllerBase> dressUpControllerBase;

  ClothGroup currentTypes;
  DESIGNER_FIELDS(ClothesPanelControllerBase, Component, maxClothingIconSize, clothesScroll, clothTypesScroll,
                  clothSetScroll, panelLock, dressUpControllerBase)
};

// The house's wardrobe.
class ClothesPanelController : public ClothesPanelControllerBase {
  Clothes FindClothes(const ClothGroup& types) const override;
  // Only those whose parts have all been won.
  ClothSetScroll::Sets FindSets() const override;
  DESIGNER_FIELDS(ClothesPanelController, ClothesPanelControllerBase)
};

class ClothesPanelControllerBeach : public ClothesPanelControllerBase {
  Clothes FindClothes(const ClothGroup& types) const override;
  ClothSetScroll::Sets FindSets() const override;
  DESIGNER_FIELDS(ClothesPanelControllerBeach, ClothesPanelControllerBase)
};
