#pragma once

#include "engine/base/maths/Math.h"

namespace MathHelper {

// A thrown thing's arc: at t = 0.5 it is `height` above the straight line.
inline Vec3 Parabola(Vec3 start, Vec3 end, float height, float t) {
  return Math::Lerp(start, end, t) + Math::UP * (4 * height * t * (1 - t));
}

// From the range from1..to1 to the range from2..to2, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// From bounds.x to bounds.y, both included.
constexpr bool IsInAreaBounds(Vec2 bounds, float position) { return position >= bounds.x && position <= bounds.y; }

inline bool EqualsFloat(float value, float other, float precision = 0.001f) {
  return std::abs(value - other) < precision;
}

}  // namespace MathHelper
