#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"
#include "game/toys/kitchen/KitchenFoodsData.h"

class Button;
class Canvas;
class KitchenFoodItem;
class KitchenFoodPage;
class ToyKitchen;

// The kitchen's own controls: the food book with its arrows, the Done button, and the two foods behind doors.
// The book has two pages, which take turns on the screen.
class KitchenToyUiManager : public Component {
 public:
  static constexpr int ITEMS_PER_PAGE = 8;

  // At the start of a visit. Each visit has its own order of the foods.
  void SetUpPages();
  void SetFoodTypesData(const KitchenFoodsData::List& foods);
  void SetSpecialFoodData(const KitchenFoodsData::List& foods);

  void Active(bool isVisible);
  // With the kitchen's controls on, the room's are away.
  void ToggleGameUI(bool isOn) const;

  void ShowOvenItem(float delay);
  void ShowCabinetItem(float delay);
  void HideOvenItem();
  void HideCabinetItem();

  DesignerEvent<>& OnDoneClick() const;
  KitchenFoodItem& SpecialItemOven() const;
  KitchenFoodItem& SpecialItemCabinet() const;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void SlideIn();
  void SlideOut();
  int MaxPages() const;
  void LoadPage(KitchenFoodPage& page) const;
  // 1 for the next page, -1 for the one before.
  void TurnPage(int step);
  void SetCanSwitchPages(bool value);
  void ShowItem(Ref<KitchenFoodItem> item, float delay);
  void HideItem(Ref<KitchenFoodItem> item, float time);

  Ref<ToyKitchen> toy;
  Ref<Canvas> activityUI;
  Ref<GameObject> book;
  float bookHiddenY = 0;
  Ref<Button> btnDone, btnPrevFood, btnNextFood;
  Ref<KitchenFoodPage> mainPage;       // On the screen.
  Ref<KitchenFoodPage> aditionalPage;  // Waiting beside it.
  float pageDistance = 0;              // Between the two.
  Ref<KitchenFoodItem> specialItemOven, specialItemCabinet;
  Ref<GameObject> ovenSpot, cabinetSpot;  // In the world.

  KitchenFoodsData::List foodCache;
  int currentPageIndex = 0;
  bool canSwitchPages = false;
  SHOWN_STATE(currentPageIndex, canSwitchPages)
  DESIGNER_FIELDS(KitchenToyUiManager, Component, toy, activityUI, book, bookHiddenY, btnDone, btnPrevFood, btnNextFood,
                  mainPage, aditionalPage, pageDistance, specialItemOven, specialItemCabinet, ovenSpot, cabinetSpot)
};
