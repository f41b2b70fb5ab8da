#pragma once

#include "engine/assets/Resources.h"
#include "game/core/popups/PopupController.h"

class Image;
class LayoutGroup;
class Sprite;
class Text;

// The flying game's win or lose popup: coins, balloons and power-ups pop in one after another, and a new hat waits
// beside them.
class EndGamePopup : public PopupController {
 public:
  bool IsConsumablesShown() const;
  bool IsHatGiftAvailable() const;
  void InitPopupData(const RewardData& data) override;
  void SetHatGiftSprite(const Asset<Sprite>& sprite);
  void RebuildLayoutGroup();

 protected:
  std::string FormatScore(const RewardData& data) const override;

 private:
  static constexpr float STAT_SCALE_IN_LENGTH = 0.45f;
  static constexpr float GIFT_ICON_Y_OFFSET = 20;

  void OnEnable() override;
  void PopIn(const Ref<GameObject>& stat, float delay);

  OptionalRef<GameObject> statsLayout;
  Ref<Text> consumablesText;
  OptionalRef<Image> animalGlowEffect;
  Ref<GameObject> coins;
  Ref<GameObject> balloons;
  Ref<GameObject> powerUps;
  OptionalRef<Image> gift;
  float giftRestY = 0;
  DESIGNER_FIELDS(EndGamePopup, PopupController, statsLayout, consumablesText, animalGlowEffect, coins, balloons,
                  powerUps, gift)
  SHOWN_STATE(IsHatGiftAvailable())
};
