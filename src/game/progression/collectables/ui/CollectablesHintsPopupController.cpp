/*
 * Passes on the clicks of the popup's two buttons and switches each button on or off. The buttons'
 * own active flags are the only record of which hints there are, so toggle them before asking
 * HasAnyHint.
 */
#include "game/progression/collectables/ui/CollectablesHintsPopupController.h"

#include "engine/ui/widgets/Button.h"

REGISTER(CollectablesHintsPopupController)

DesignerEvent<>& CollectablesHintsPopupController::OnMapHintClick() const { return mapHintsButton->onClick; }
DesignerEvent<>& CollectablesHintsPopupController::OnMiniGameHintClick() const { return miniGameHintsButton->onClick; }

void CollectablesHintsPopupController::ToggleMapButton(bool isOn) { mapHintsButton->Object().SetActive(isOn); }
void CollectablesHintsPopupController::ToggleMiniGamesButton(bool isOn) {
  miniGameHintsButton->Object().SetActive(isOn);
}

bool CollectablesHintsPopupController::HasAnyHint() const {
  return mapHintsButton->Object().IsActiveSelf() || miniGameHintsButton->Object().IsActiveSelf();
}
