/*
 * Draws a band along the points from WorldPoints: Draw cuts the path into pieces, with width and
 * colour taken at each joint, and hands them to AddRibbon.
 */
#include "engine/effects/RibbonRenderer.h"

#include "engine/effects/Ribbon.h"

REGISTER(RibbonRenderer)

namespace {

// A long stretch is cut up, so that a gradient or a curve shows between two far points too.
constexpr float MIN_SAMPLES = 16;

}  // namespace

void RibbonRenderer::Draw(DrawList& list) {
  const std::vector<Vec3> path = WorldPoints();
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  // Also leaves with fewer than two points, so below `path.front()` exists and `length` can be
  // divided by.
  if (!(length > 0)) return;

  std::vector<RibbonPoint> points;
  const auto add = [&, fullWidth = width * Unit()](Vec3 position, float along) {
    points.push_back({position, fullWidth * widthOverLength.Evaluate(along), color * gradient.Evaluate(along)});
  };
  add(path.front(), 0);
  float along = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const float share = glm::distance(path[i - 1], path[i]) / length;
    // Segments of lengths 3 and 1 get 12 and 4 pieces. One of no length gets none, and so adds no
    // point.
    const int pieces = Math::CeilToInt(share * MIN_SAMPLES);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      add(Math::Lerp(path[i - 1], path[i], t), along + share * t);
    }
    along += share;
  }
  AddRibbon(list, points, material.Get(), sprite.Get());
}

Bounds RibbonRenderer::WorldBounds() const {
  const std::vector<Vec3> path = WorldPoints();
  Bounds bounds = Bounds::Around(path.empty() ? Object().Position() : path.front(), Vec3(0));
  for (const Vec3& point : path) bounds.Encapsulate(point);
  // The widest key stands for the whole band, and half of that width lies on each side.
  const float widest = std::ranges::max(widthOverLength.Keys(), {}, &Curve::Key::value).value;
  const Vec3 reach = Vec3(1, 1, 0) * (width * widest * Unit() / 2);
  return {bounds.min - reach, bounds.max + reach};
}
