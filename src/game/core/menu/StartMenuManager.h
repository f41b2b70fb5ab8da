/*
 * Declares the component that ties the menu's widgets to the settings, the exit popup and the
 * start of the game. The buttons get their listeners in code, while the toggles reach their two
 * handlers as designer actions, so renaming those handlers touches the scene's data as well.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "game/core/scenes/UIAndAspectManagerBase.h"

class Button;
class HoldButton;
class ImageLoader;
class PopupController;
class SkeletonData;
class Toggle;

// The start menu: its music, its two switches, the way out and the way into the house.
class StartMenuManager : public UIAndAspectManagerBase {
 public:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void UpdateAssets() override;
  void CustomCloseLogic() override;

  Routine TellWhenShown();
  void DressForSeason();
  void OnStartGameButtonClick();
  void StartGame();
  void LoadGameScene();
  void ToggleMusic();
  void ToggleSFX();
  void CloseExitPopup();
  void ExitGame();
  void PlayClick() const;

  // The code uses these references without testing for null, so the scene has to fill them in.
  Ref<ImageLoader> imageLoader;
  Asset<SkeletonData> reduzuSpineData;
  Ref<Button> startGameButton;
  Ref<HoldButton> startButtonObj;
  Ref<Toggle> toggleSFX;
  Ref<Toggle> toggleMusic;
  Ref<GameObject> christmasFluffPos;
  Ref<GameObject> gifts;
  Ref<GameObject> snowman;
  Ref<GameObject> reduzuTopRight;
  Ref<PopupController> exitPopup;
  Ref<Button> exitPopupCancelButton;
  Ref<Button> exitPopupExitButton;
  Ref<Button> exitPopupCloseButton;

  // True until OnStart has set both toggles from the stored settings, so that this makes no click.
  bool skipSound = true;
  // Set by DressForSeason, and read by UpdateAssets.
  bool isChristmasEvent = false;
  DESIGNER_FIELDS(StartMenuManager, UIAndAspectManagerBase, imageLoader, reduzuSpineData, startGameButton,
                  startButtonObj, toggleSFX, toggleMusic, christmasFluffPos, gifts, snowman, reduzuTopRight, exitPopup,
                  exitPopupCancelButton, exitPopupExitButton, exitPopupCloseButton)
  DESIGNER_ACTIONS(&StartMenuManager::ToggleMusic, &StartMenuManager::ToggleSFX)
  SHOWN_STATE(isChristmasEvent)
};
