#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/rooms/hud/panel/ItemBehaviour.h"

class ChristmasConsumableGiftsDataManager;
class FlyingGameRewardsDataList;

// The panel of things to give to the creatures: it decides which are on offer, and gives them their slots.
class InteractableItemsManager : public Component {
 public:
  static constexpr size_t TOTAL_ACTIVE_ITEMS = 3;

  // For the start and the end of a sequence that wants the screen to itself.
  void HideAll();
  void TryShowAll();

  // Each shows or hides its items by the state of the game.
  void TryShowMilkBottle();
  void TryShowFoodBox(bool force = false);
  void TryShowSpecialItems();

  // Neither does anything for a type that the panel lacks.
  void ShowItem(ItemType type);
  void HideItem(ItemType type);

  // Only during the Christmas event.
  void SetConsumableGiftsDataManager(ChristmasConsumableGiftsDataManager& manager);
  // As the room is left.
  void UnloadRewardsData() const;

  void CancelInteraction();
  // As a popup opens, and as it closes.
  void DeactivateNoDecorateGroup() { CancelInteraction(); }
  void ActivateNoDecorateGroup();

  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<ItemBehaviour> FindItem(ItemType type) const;
  void ShowMilkBottleWithDelay();
  void ShowConsumableGift();
  void ShowFlyingHat();
  void ShowBirthdayCake();
  void UpdateItemSlots(bool updateSpecialItems);

  std::vector<Ref<ItemBehaviour>> itemBehaviours;  // The earlier, the stronger its claim to a slot.
  std::vector<Ref<RectTransform>> uiSlots;
  Asset<FlyingGameRewardsDataList> flyingGameRewards;

  Ref<ChristmasConsumableGiftsDataManager> consumableGiftsDataManager;
  bool foodBoxIsShown = false;
  bool isPanelHidden = false;
  DESIGNER_FIELDS(InteractableItemsManager, Component, itemBehaviours, uiSlots, flyingGameRewards)
  SHOWN_STATE(isPanelHidden)
};
