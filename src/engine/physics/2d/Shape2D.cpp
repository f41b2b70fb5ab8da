/*
 * Tests convex pieces for overlap and cuts outlines into such pieces. Overlaps compares bounding
 * boxes first and leaves the exact distance to Box2D. Triangulate clips ears: it uses SignedArea
 * to make the outline counter-clockwise, because IsEar relies on that winding, then removes one
 * corner after another.
 */
#include "engine/physics/2d/Shape2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace {

// Shapes that only share an edge count as overlapping, so a finger finds no crack between two triangles.
constexpr float TOUCHING_DISTANCE = 1e-5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether the corner b of a counter-clockwise outline can be cut off along a-c.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline) {
  // An inward corner turns clockwise and is refused. A straight one gives 0 and passes, so that
  // Triangulate can drop it without making a triangle.
  if (Cross(b - a, c - b) < 0) return false;
  return std::ranges::none_of(outline, [&](Vec2 point) {
    if (point == a || point == b || point == c) return false;
    // A point on the line a-c also blocks the cut, which would otherwise leave an outline that
    // touches itself there.
    return Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0 && Cross(a - c, point - c) >= 0;
  });
}

}  // namespace

Shape2D Shape2D::Box(Vec2 center, Vec2 size, float degrees) {
  const Vec2 right(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  // For size (4, 2) at 90 degrees, across is (0, 2) and up is (-1, 0), so the box is 2 wide and 4
  // high.
  const Vec2 across = right * (size.x / 2);
  const Vec2 up = Vec2(-right.y, right.x) * (size.y / 2);
  return {{center - across - up, center + across - up, center + across + up, center - across + up}, 4};
}

Vec2 Shape2D::Min() const {
  Vec2 least = corners[0];
  for (int i = 1; i < cornerCount; ++i) least = glm::min(least, corners[i]);
  return least - radius;
}

Vec2 Shape2D::Max() const {
  Vec2 most = corners[0];
  for (int i = 1; i < cornerCount; ++i) most = glm::max(most, corners[i]);
  return most + radius;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
  // Written so that a coordinate that is not a number overlaps nothing.
  if (!glm::all(glm::lessThanEqual(Min(), other.Max())) || !glm::all(glm::lessThanEqual(other.Min(), Max()))) {
    return false;
  }
  const Vec2 origin = corners[0];  // Small coordinates keep the test exact far from the world's middle.
  const auto describe = [origin](const Shape2D& shape, std::array<b2Vec2, 4>& points, b2DistanceProxy& proxy) {
    for (int i = 0; i < shape.cornerCount; ++i) {
      points[i].Set(shape.corners[i].x - origin.x, shape.corners[i].y - origin.y);
    }
    proxy.Set(points.data(), shape.cornerCount, shape.radius);
  };
  // The proxies keep pointers to these arrays, which therefore must live until b2Distance returns.
  std::array<b2Vec2, 4> ours;
  std::array<b2Vec2, 4> theirs;
  b2DistanceInput input;
  describe(*this, ours, input.proxyA);
  describe(other, theirs, input.proxyB);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // Circles of radius 1 at (0, 0) and (1.5, 1.5) pass the box test, but with radii counted they
  // are about 2.12 - 2 = 0.12 apart and do not overlap.
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < TOUCHING_DISTANCE;
}

float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

std::vector<Shape2D> Triangulate(std::span<const Vec2> outline) {
  std::vector<Vec2> rest(outline.begin(), outline.end());
  if (SignedArea(rest) < 0) std::ranges::reverse(rest);

  std::vector<Shape2D> triangles;
  size_t at = 0;
  // Ends when a full round finds no ear, returning the triangles cut so far. The modulo brings
  // `at` back to the start once it passes the last corner.
  for (size_t misses = 0; rest.size() >= 3 && misses < rest.size(); at %= rest.size()) {
    const Vec2 a = rest[(at + rest.size() - 1) % rest.size()];
    const Vec2 b = rest[at];
    const Vec2 c = rest[(at + 1) % rest.size()];
    if (IsEar(a, b, c, rest)) {
      if (Cross(b - a, c - b) > 0) triangles.push_back({{a, b, c}, 3});
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
      // Removing a corner can turn a neighbour that failed before into an ear, so the round starts
      // over.
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}
