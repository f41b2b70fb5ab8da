#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/maths/Math.h"

// A convex piece of a 2D collider: all that lies within `radius` of the hull of its corners.
// One corner makes a circle, two a capsule. The corners may wind either way.
struct Shape2D {
  static Shape2D Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
  static Shape2D Box(Vec2 center, Vec2 size, float degrees = 0);

  Vec2 Min() const;
  Vec2 Max() const;
  bool Overlaps(const Shape2D& other) const;

  std::array<Vec2, 4> corners{};
  int cornerCount = 0;
  float radius = 0;
};

// Above zero for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);
// Cuts an outline, which may be concave but must not cross itself, into triangles.
std::vector<Shape2D> Triangulate(std::span<const Vec2> outline);
