#pragma once

#include <array>

#include "engine/base/maths/Math.h"

// How one pass looks at the world.
struct View {
  Mat4 worldToClip{1};
  Vec3 position{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  Vec2 pixelSize{1};  // of the target

  // A world unit is a pixel, from the bottom left.
  static View OfPixels(Vec2 size);
  Vec2 WorldToPixel(Vec3 point) const;
};

// The six planes of what a view takes in.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);
  bool Touches(const Bounds& box) const;

 private:
  struct Plane {
    Vec3 normal;
    Vec3 reach;  // the normal's absolute values, which measure how far a box reaches towards the plane
    float offset;
  };

  std::array<Plane, 6> planes;
};
