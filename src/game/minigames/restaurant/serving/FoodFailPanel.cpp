/*
 * Fits a row of fail indicators to a threshold, then slides the panel in when a fail is to be
 * shown. Init has to run first, as it sets the threshold and both resting positions. TryShowFail
 * then starts a chain: the panel slides in, an indicator fills if one is left, and two seconds
 * later the panel slides out again.
 */
#include "game/minigames/restaurant/serving/FoodFailPanel.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::Food {

REGISTER(FoodFailPanel)

void FoodFailPanel::Init(int threshold) {
  failThreshold = threshold;
  const int count = static_cast<int>(failIndicators.size());
  // With three indicators, a threshold of 2 sets two of them either side of the centre and hides
  // the third; a threshold of 1 centres the first and hides the rest.
  if (threshold < count && count > 0) {
    const float y = failIndicators[0].rectTransform->AnchoredPosition().y;
    if (threshold == 2 && count >= 2) {
      failIndicators[0].rectTransform->SetAnchoredPosition({-DUAL_INDICATOR_POS, y});
      failIndicators[1].rectTransform->SetAnchoredPosition({DUAL_INDICATOR_POS, y});
      failIndicators.back().unfilledImage->Object().SetActive(false);
    } else if (threshold == 1) {
      failIndicators[0].rectTransform->SetAnchoredPosition({0, y});
      for (int i = 1; i < count; ++i) failIndicators[i].unfilledImage->Object().SetActive(false);
    }
  }
  for (const FailIndicator& indicator : failIndicators) indicator.filledImage->SetColor(Color::WHITE.WithAlpha(0));
  const float x = panel->AnchoredPosition().x;
  visiblePos = {x, PANEL_VISIBLE_POS};
  invisiblePos = {x, PANEL_HIDDEN_POS};
  panel->SetAnchoredPosition(invisiblePos);
}

void FoodFailPanel::TryShowFail() {
  if (failThreshold == 0) return;
  const int count = static_cast<int>(failIndicators.size());
  // Fails in excess of the indicators are counted without the panel. With a threshold of 5 and 3
  // indicators, two fails only raise failCount, and the third shows the panel because 5 - 2 <= 3.
  if (failThreshold - failCount <= count) {
    ShowPanel(indicatorFillCount < count);
  } else {
    ++failCount;
  }
}

void FoodFailPanel::ShowPanel(bool fillNext) {
  Tween::CancelAll(*panel);
  Tween::MoveAnchored(*panel, visiblePos, 1).Ease(EaseType::easeInSine).OnComplete(this, [this, fillNext] {
    if (fillNext) AnimateIndicator();
    CallAfter(2, &FoodFailPanel::HidePanel);
  });
}

void FoodFailPanel::AnimateIndicator() {
  const FailIndicator& indicator = failIndicators[indicatorFillCount];
  Tween::Alpha(*indicator.filledImage, 1, 0.5f).Ease(EaseType::easeInCubic);
  Tween::Scale(indicator.imageParent, 1.1f, 0.5f).Ease(EaseType::easeInOutSine).PingPong(1);
  // Both counts rise here, after the slide in, and not at the call of TryShowFail.
  ++failCount;
  ++indicatorFillCount;
}

void FoodFailPanel::HidePanel() {
  Tween::CancelAll(*panel);
  Tween::MoveAnchored(*panel, invisiblePos, 1).Ease(EaseType::easeInSine);
}

}  // namespace MiniGames::Food
