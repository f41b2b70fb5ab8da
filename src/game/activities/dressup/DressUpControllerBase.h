#pragma once

#include "engine/base/OrderedMap.h"
#include "game/activities/CustomizationControllerBase.h"
#include "game/activities/dressup/panel/ClothTypeButtonDataHolder.h"
#include "game/rooms/core/RoomID.h"
#include "game/skins/data/ClothData.h"

class AnimalAnimationsData;
class AnimalAnimationsList;
class AnimalsFXManager;
class Button;
class ClothesPanelControllerBase;
class CustomizationItemsSkinManager;
class DressupAnimal;
class DressUpAnimationsController;
class DressUpParticlesController;
class RewardsData;
class SpineAnimationsController;
class TrackEntry;

// A screen on which one creature is dressed. Every choice shows at once, and is saved when the screen is left.
// A subclass brings the creature in, calls BeginDressing, and sees it out in OnHomeClick.
class DressUpControllerBase : public CustomizationControllerBase {
 public:
  static constexpr const char* FIRST_TIME_DRESS_UP_KEY = "FirstDressUp";

  ::DressUpType DressUpType() const { return dressUpType; }
  // Once something has taken the decorated mask's place, it is gone for good.
  bool HasMask() const { return hasMask; }
  bool NeedToRemoveMask(ClothType type) const;
  // Blank when it wears none of them.
  std::string WornClothName(const ClothGroup& types) const;

  void ChangeCloth(const ClothData& data);
  // In place of all that it wears.
  void ApplySet(const ClothSetData& data);
  // What it wears of the panel's group.
  void RemoveCloth();
  void RemoveAllClothes(bool isRemoveBtnHidden);

  // These two dim the screen for a moment, in which the panel is filled anew.
  void ChangeClothType();
  void OnSetButtonClick();
  void ShowHomeAndClothesRemoveButtons();

  void OnCreate() override;
  void OnStart() override;

 protected:
  bool CanClose() const override { return isUiEnabled; }
  void OnHomeClick() override;
  virtual RoomDestination HomeScene() const;
  virtual void SaveAndExit();

  // Switches on the interface and the creature's idling, and lets it be tapped.
  void BeginDressing();
  // Closes the loading screen, and behind it saves and leaves.
  void CoverAndExit();
  Ref<TrackEntry> PlayDressUpBye(bool isLoop);
  GameObject& AnimalObject() const;

  Ref<AnimalAnimationsList> animalAnimations;
  Ref<SpineAnimationsController> animalController;

 private:
  void ShowAnimal();
  void ToggleUI(bool state);
  void PutOn(const ClothData& cloth);
  void React(ClothStyleType style);
  void DimAndLoad(std::function<void()> load);
  void OnRemoveAllClothesClick();
  const OrderedMap<ClothType, std::string>& WornClothes() const;
  // For plays: the names of all that it wears, sorted.
  std::string Outfit() const;

  ::DressUpType dressUpType = ::DressUpType::RegularDressup;
  Ref<DressupAnimal> dressupAnimal;
  Ref<AnimalsFXManager> animalsFXManager;
  Ref<SpriteRenderer> maskRenderer;
  Ref<DressUpAnimationsController> dressUpAnimationsController;
  Ref<DressUpParticlesController> particlesController;
  Asset<RewardsData> rewards;
  std::vector<Ref<GameObject>> uiObjects;
  Ref<Button> btnHome;
  Ref<Button> btnRemoveAllClothes;
  Ref<ClothesPanelControllerBase> clothesPanel;
  Ref<CustomizationItemsSkinManager> itemsSkinManager;

  bool isUiEnabled = false;
  bool hasMask = false;
  ClothStyleType lastClothStyle = ClothStyleType::Neutral;
  DESIGNER_FIELDS(DressUpControllerBase, CustomizationControllerBase, dressUpType, dressupAnimal, animalAnimations,
                  animalsFXManager, maskRenderer, dressUpAnimationsController, particlesController, rewards, uiObjects,
                  btnHome, btnRemoveAllClothes, clothesPanel, itemsSkinManager)
  SHOWN_STATE(isUiEnabled, hasMask, Outfit())
};
