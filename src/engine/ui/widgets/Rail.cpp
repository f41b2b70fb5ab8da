/*
 * Places a rider by fractions of its parent's length, and turns a screen pixel into such a
 * fraction: 50 units into a 200 long parent is 0.25.
 */
#include "engine/ui/widgets/Rail.h"

void Rail::Span(RectTransform& rider, int axis, float from, float to) {
  Anchors anchors = rider.GetAnchors();
  anchors.min[axis] = from;
  anchors.max[axis] = to;
  rider.SetAnchors(anchors);
}

std::optional<float> Rail::FractionAt(const RectTransform& rider, int axis, Vec2 pixel) {
  const RectTransform& rail = RectTransform::Of(*rider.Object().Parent());
  const std::optional<Vec2> local = rail.ScreenToLocal(pixel);
  const float length = rail.LocalRect().Size()[axis];
  // A parent without length has no fractions to give.
  if (!local || length <= 0) return std::nullopt;
  return (*local - rail.LocalRect().Min())[axis] / length;
}
