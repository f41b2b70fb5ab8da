#pragma once

#include "game/core/popups/PopupController.h"

class Button;
class Toggle;

// The mini-games' pause popup. It works its two switches itself; the game listens to its two buttons.
class PausePopup : public PopupController {
 public:
  Ref<Button> HomeButton() const { return homeButton; }
  Ref<Button> ContinueButton() const { return continueButton; }

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void ToggleMusic(bool isOn);
  void ToggleSound(bool isOn);

  Ref<Toggle> soundButton;
  Ref<Toggle> musicButton;
  Ref<Button> homeButton;
  Ref<Button> continueButton;
  DESIGNER_FIELDS(PausePopup, PopupController, soundButton, musicButton, homeButton, continueButton)
};
