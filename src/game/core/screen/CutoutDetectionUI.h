#pragma once

#include "engine/scene/Component.h"

class RectTransform;

// Pushes a corner element, and whatever is pinned to it, sideways out of the screen's camera cut-outs.
class CutoutDetectionUI : public Component {
 public:
  // Remembers where everything belongs and starts listening for turns.
  void Init();
  void CarryFromNotch();
  // Now and twice more, because a turning screen reports its cut-outs late.
  void CarryFromNotchDelayed();

  // How many pixels the element reaches into the notch, seen from the middle of the screen.
  static float OverlapWidth(Vec3 btnMin, Vec3 btnMax, const Rect& notch);
  // In pixels, centred on the rectangle's pivot.
  static Rect WorldRect(const RectTransform& rectangle);
  static bool RectOverlaps(const RectTransform& rectangle, const Rect& other);

  void OnCreate() override;

 private:
  void MoveAllBy(float distance);

  std::vector<Ref<RectTransform>> pinnedTransforms;
  float delayedDetection = 0;
  Ref<RectTransform> rectTransform;
  Vec2 originalAnchoredPosition{0};
  std::vector<Vec2> pinnedTransformsPositions;
  bool initialized = false;
  DESIGNER_FIELDS(CutoutDetectionUI, Component, pinnedTransforms, delayedDetection)
};
