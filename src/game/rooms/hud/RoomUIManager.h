#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "game/core/scenes/UIManagerBase.h"

class Button;
class CanvasGroup;
class CanvasScaler;
class CoinsBar;
class CollectablesBar;
class InteractableItemsManager;
class PopupsManager;

// A room's on-screen controls, shown and hidden in groups. A scene that is no room may leave out the bars at the top
// and the items panel; the three accessors below are for the rooms, which have them.
class RoomUIManager : public UIManagerBase {
 public:
  ::CoinsBar& CoinsBar() const;
  ::InteractableItemsManager& InteractableItemsManager() const;
  GameObject& TopUIBar() const { return *topBar; }
  Vec2 CanvasReferenceSize() const;
  // Every area of the house is open.
  bool IsMapButtonAvailable() const { return true; }
  // Something is being collected in this room.
  bool IsCollectablesBarAvailable() const;
  // How far the controls along the screen's bottom, with their hint bubbles, reach in from its left and from its right
  // side, as parts of the screen's width: whatever the room shows there stands under them.
  Vec2 BottomControlsReach() const;
  // Whether a control or a bar at the top of the screen stands over some of that rectangle of it, in pixels.
  bool CoversAtTop(const Rect& pixels) const;
  // Raised whenever one of those is shown or hidden (each has a TopControl).
  Event<>& TopControlsChanged() { return topControlsChanged; }

  DesignerEvent<>& OnShopButtonClick() const;
  DesignerEvent<>& OnGamesButtonClick() const;
  DesignerEvent<>& OnMapButtonClick() const;
  virtual DesignerEvent<>& OnBackButtonClick() const;

  void ToggleUI(bool isOn) { ui->SetActive(isOn); }
  void ToggleTopBars(bool isOn);
  void ToggleAllButtons(bool isOn);
  // In a room shown only once the first creature has grown up, as before that there is no game to play.
  virtual void ToggleGamesButton(bool isOn);
  void ToggleShopButton(bool isOn);
  void ToggleMapButton(bool isOn);

  void OnUpdate() override;

 protected:
  // Closes the open popup, or else leaves as the back button does.
  void CustomCloseLogic() override;

  Button& GamesButton() const;
  Ref<Button> BackButton() const { return backButtonButton; }

 private:
  Ref<GameObject> ui;
  // All but the top bar: what a popup's shade would leave dim and dead, and what a narrow screen puts its close on.
  Ref<CanvasGroup> buttons;
  OptionalRef<GameObject> topBar;
  OptionalRef<::CoinsBar> coinsBar;
  OptionalRef<CollectablesBar> collectablesBar;
  OptionalRef<::InteractableItemsManager> interactableItems;
  Ref<CanvasScaler> canvasScaler;
  Ref<PopupsManager> popupsManager;
  Ref<Button> gamesButton;
  Ref<Button> mapButton;
  OptionalRef<Button> backButtonButton;
  OptionalRef<Button> shopButton;
  Event<> topControlsChanged;
  DESIGNER_FIELDS(RoomUIManager, UIManagerBase, ui, buttons, topBar, coinsBar, collectablesBar, interactableItems,
                  canvasScaler, popupsManager, gamesButton, mapButton, backButtonButton, shopButton)
};
