#pragma once

#include <array>

#include "engine/base/maths/Math.h"

// A cubic curve. Name the points when you write one: `{.start = a, .startControl = b, .endControl = c, .end = d}`.
struct Bezier {
  Vec3 start, startControl, endControl, end;

  Vec3 At(float t) const;
};

// The same, travelled at an even speed.
class BezierPath {
 public:
  explicit BezierPath(const Bezier& curve);

  // The point after this share of the way.
  Vec3 At(float share) const;

 private:
  static constexpr size_t STEPS = 32;

  Bezier curve;
  std::array<float, STEPS + 1> distances{};
};
