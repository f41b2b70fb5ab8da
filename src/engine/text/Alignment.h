#pragma once

#include "engine/base/Enum.h"
#include "engine/base/maths/Math.h"

NAMED_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

// The place in a rectangle, from (0, 0) at its bottom left to (1, 1).
inline Vec2 FractionOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) * 0.5f;
}
