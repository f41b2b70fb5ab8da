/*
 * Fills the result popup from the run's reward data and plays its entrance. The consumables text
 * doubles as the flag for the power-ups stat: InitPopupData writes it and OnEnable reads it back,
 * so the data has to be in before the popup is enabled. The gift depends on both an assigned image
 * and the data manager's flag, asked afresh at each use.
 */
#include "game/minigames/flying/ui/EndGamePopup.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "game/core/popups/RewardData.h"
#include "game/minigames/flying/FlyingGameDataManager.h"

REGISTER(EndGamePopup)

bool EndGamePopup::IsConsumablesShown() const { return !consumablesText->GetText().empty(); }

bool EndGamePopup::IsHatGiftAvailable() const { return gift && FlyingGameDataManager::Instance().IsHatShownInPopup; }

void EndGamePopup::InitPopupData(const RewardData& data) {
  PopupController::InitPopupData(data);
  consumablesText->SetText(data.consumables > 0 ? std::to_string(data.consumables) : "");
}

// On a loss, a score of 12 against a best of 40 gives a grey 12 followed by /40; other popup types
// show the bare score.
std::string EndGamePopup::FormatScore(const RewardData& data) const {
  if (PopupType() == Popups::Lose) return fmt::format("<color=#919191>{}</color>/{}", data.score, data.highscore);
  return std::to_string(data.score);
}

void EndGamePopup::SetHatGiftSprite(const Asset<Sprite>& sprite) {
  if (IsHatGiftAvailable()) gift->SetSprite(sprite);
}

void EndGamePopup::PopIn(const Ref<GameObject>& stat, float delay) {
  // Ignoring the time scale lets the entrance play even while game time is stopped.
  Tween::Scale(stat, 1, STAT_SCALE_IN_LENGTH).Ease(EaseType::easeOutSine).Delay(delay).IgnoreTimeScale();
}

void EndGamePopup::OnEnable() {
  PopupController::OnEnable();
  // Zeroed before the delayed tweens begin, or the stats would stand at full size until their
  // turn.
  for (const Ref<GameObject>& stat : {coins, balloons, powerUps}) stat->SetLocalScale(0);
  PopIn(coins, 0.05f);
  PopIn(balloons, 0.1f);
  powerUps->SetActive(IsConsumablesShown());
  if (IsConsumablesShown()) PopIn(powerUps, 0.15f);
  if (gift) gift->Object().SetActive(IsHatGiftAvailable());
  if (IsHatGiftAvailable()) {
    gift->Object().SetLocalScale(0);
    PopIn(gift->Object(), 0.2f);
  }
  if (animalGlowEffect) {
    // A glow tween left from an earlier showing would fight the new one over the same scale.
    Tween::CancelAll(animalGlowEffect->Object());
    animalGlowEffect->Object().SetLocalScale(0);
    Tween::Scale(animalGlowEffect->Object(), 1, 0.6f).Ease(EaseType::easeOutBounce).Delay(1.6f).IgnoreTimeScale();
  }
  CallAfter(0.1f, &EndGamePopup::RebuildLayoutGroup);
}

void EndGamePopup::RebuildLayoutGroup() {
  if (statsLayout) {
    if (const Ref<Layout> layout = statsLayout->GetComponent<Layout>()) layout->Rebuild();
  }
  if (IsHatGiftAvailable()) {
    RectTransform& rect = RectTransform::Of(gift->Object());
    if (giftRestY == 0) giftRestY = rect.AnchoredPosition().y;
    rect.SetAnchoredY(giftRestY + GIFT_ICON_Y_OFFSET);
  }
}
