/*
 * Fills the hint popup with the pictures it is given and exposes its button's click event, so that
 * the owner decides where the click leads.
 */
#include "game/progression/eggs/EggRewardsHintsController.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/minigames/list/GamesManager.h"

REGISTER(EggRewardsHintsController)

void EggRewardsHintsController::OnEnable() {
  PopupController::OnEnable();
  // Checked at every enabling, not just once.
  foodMiniGameButton->Object().SetActive(GamesManager::HasScene(GamesList::Food));
}

void EggRewardsHintsController::SetPopup(const Asset<Sprite>& label, const Asset<Sprite>& sticker) {
  labelImage->SetSprite(label);
  stickerIcon->SetSprite(sticker);
}

DesignerEvent<>& EggRewardsHintsController::OnFoodMiniGameButtonClick() const { return foodMiniGameButton->onClick; }
