#pragma once

#include "engine/assets/Resources.h"
#include "engine/reflect/DesignerEvent.h"
#include "game/core/popups/PopupController.h"

class Button;
class Image;
class Sprite;

// Shows which sticker a locked egg asks for, and leads to the restaurants once they are there.
class EggRewardsHintsController : public PopupController {
 public:
  void SetPopup(const Asset<Sprite>& label, const Asset<Sprite>& sticker);
  DesignerEvent<>& OnFoodMiniGameButtonClick() const;

 private:
  void OnEnable() override;

  Ref<Button> foodMiniGameButton;
  Ref<Image> stickerIcon;
  Ref<Image> labelImage;
  DESIGNER_FIELDS(EggRewardsHintsController, PopupController, foodMiniGameButton, stickerIcon, labelImage)
};
