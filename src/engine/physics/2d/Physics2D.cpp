/*
 * Answers overlap queries by trying every collider of PhysicsWorld2D against a filter and a shape.
 * The public queries only differ in the test they pass to the shared Overlapping(), which also
 * sorts the hits by z. A point is a circle of radius 0.
 */
#include "engine/physics/2d/Physics2D.h"

#include <algorithm>

#include "engine/physics/2d/PhysicsWorld2D.h"

namespace {

float DepthOf(const Ref<Collider2D>& collider) { return collider->Object().Position().z; }

// Those of the filter's layers and depths that `overlaps` the area, nearest first.
template <class Overlaps>
Physics2D::Hits Overlapping(const Filter2D& filter, Overlaps overlaps) {
  Physics2D::Hits hits;
  for (const Ref<Collider2D>& collider : PhysicsWorld2D::Instance().Colliders()) {
    // Its placed shapes are kept while it stays still, and rule out nearly all: its depth is looked up after them.
    if (!filter.layers.Contains(collider->Object().GetLayer()) || !overlaps(*collider)) continue;
    const float z = DepthOf(collider);
    // Both limits are inclusive.
    if (z < filter.minZ || z > filter.maxZ) continue;
    hits.push_back(collider);
  }
  // At equal depth, the stable sort keeps this reversed order, so the later in the world's list
  // comes first: A and B at z 0 and C at -1 come out as C, B, A.
  std::ranges::reverse(hits);
  std::ranges::stable_sort(hits, {}, DepthOf);
  return hits;
}

Physics2D::Hits Overlapping(const Shape2D& shape, const Filter2D& filter) {
  // Found once here, rather than again for each collider.
  const Vec2 low = shape.Min();
  const Vec2 high = shape.Max();
  return Overlapping(filter, [&](const Collider2D& collider) { return collider.Overlaps(shape, low, high); });
}

}  // namespace

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, const Filter2D& filter) {
  const Hits hits = OverlapPointAll(point, filter);
  return hits.empty() ? nullptr : hits.front();
}

Physics2D::Hits Physics2D::OverlapPointAll(Vec2 point, const Filter2D& filter) {
  return OverlapCircleAll(point, 0, filter);
}

Physics2D::Hits Physics2D::OverlapCircleAll(Vec2 center, float radius, const Filter2D& filter) {
  return Overlapping(Shape2D::Circle(center, radius), filter);
}

Physics2D::Hits Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, const Filter2D& filter) {
  return Overlapping(Shape2D::Box(center, size, degrees), filter);
}

Physics2D::Hits Physics2D::OverlapColliderAll(const Collider2D& collider, const Filter2D& filter) {
  Hits hits = Overlapping(filter, [&](const Collider2D& other) { return other.Overlaps(collider); });
  // A collider with any area overlaps itself, so it can be among its own hits. If it is not there,
  // nothing is erased.
  std::erase(hits, &collider);
  return hits;
}
