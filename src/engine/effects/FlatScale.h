#pragma once

#include "engine/scene/Transform.h"

// How much larger than written a round thing shows under this transform, mirrored or not.
inline float FlatScale(const Transform& transform) {
  const Vec3 scale = transform.WorldScale();
  return std::sqrt(std::abs(scale.x * scale.y));
}
