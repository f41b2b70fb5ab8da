#include "game/progression/eggs/EggRewardsHintsController.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"

REGISTER(EggRewardsHintsController)

void EggRewardsHintsController::SetPopup(const Asset<Sprite>& label, const Asset<Sprite>& sticker) {
  labelImage->SetSprite(label);
  stickerIcon->SetSprite(sticker);
}

DesignerEvent<>& EggRewardsHintsController::OnFoodMiniGameButtonClick() const { return foodMiniGameButton->onClick; }
