#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "game/core/popups/PopupController.h"

class Button;

// Where to look for the rest: about the room, or in a game. A button that is left alone moves to the middle.
class CollectablesHintsPopupController : public PopupController {
 public:
  DesignerEvent<>& OnMapHintClick() const;
  DesignerEvent<>& OnMiniGameHintClick() const;
  void ToggleMapButton(bool isOn);
  void ToggleMiniGamesButton(bool isOn);
  bool HasAnyHint() const;

 private:
  Ref<Button> miniGameHintsButton;
  Ref<Button> mapHintsButton;
  DESIGNER_FIELDS(CollectablesHintsPopupController, PopupController, miniGameHintsButton, mapHintsButton)
};
