/*
 * Holds the fail counts of one play and the panel that shows them. The caller gives the threshold
 * to Init, reports fails through TryShowFail and may read the counts back.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class RectTransform;

namespace MiniGames::Food {

// Slides in to count the lost orders on its indicators. It ends nothing.
class FoodFailPanel : public Component {
 public:
  struct FailIndicator {
    Ref<RectTransform> rectTransform;
    Ref<Image> unfilledImage;
    Ref<Image> filledImage;
    Ref<GameObject> imageParent;
    RECORD_FIELDS(rectTransform, unfilledImage, filledImage, imageParent)
  };
  static constexpr float PANEL_HIDDEN_POS = -350;
  static constexpr float PANEL_VISIBLE_POS = 50;
  static constexpr float DUAL_INDICATOR_POS = 150;

  void Init(int threshold);
  void TryShowFail();
  int FailCount() const { return failCount; }
  int IndicatorFillCount() const { return indicatorFillCount; }

 private:
  void ShowPanel(bool fillNext);
  void AnimateIndicator();
  void HidePanel();

  Ref<RectTransform> panel;
  std::vector<FailIndicator> failIndicators;
  // Zero turns the panel off: TryShowFail then returns at once.
  int failThreshold = 0;
  // Takes in the fails counted without the panel: with a threshold of 5 and 3 indicators it
  // reaches 5 while indicatorFillCount reaches 3.
  int failCount = 0;
  int indicatorFillCount = 0;
  Vec2 visiblePos{0};
  Vec2 invisiblePos{0};
  DESIGNER_FIELDS(FoodFailPanel, Component, panel, failIndicators)
  SHOWN_STATE(failThreshold, failCount, indicatorFillCount)
};

}  // namespace MiniGames::Food
