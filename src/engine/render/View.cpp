/*
 * Builds the pixel view, projects points to pixels, and tests boxes against the six planes drawn
 * from a worldToClip matrix.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

View View::OfPixels(Vec2 size) {
  constexpr float DEPTH_REACH = 100000;
  return {.worldToClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -DEPTH_REACH, DEPTH_REACH),
          .position = Vec3(size / 2.0f, -DEPTH_REACH),
          .pixelSize = size};
}

Vec2 View::WorldToPixel(Vec3 point) const {
  const Vec4 clip = worldToClip * Vec4(point, 1);
  return (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixelSize;
}

Frustum::Frustum(const Mat4& worldToClip) {
  const auto plane = [](Vec4 value) { return Plane{Vec3(value), glm::abs(Vec3(value)), value.w}; };
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w, so w + x and w - x are both at least 0 inside.
    planes[2 * axis] = plane(glm::row(worldToClip, 3) + glm::row(worldToClip, axis));
    planes[2 * axis + 1] = plane(glm::row(worldToClip, 3) - glm::row(worldToClip, axis));
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 extents = box.Extents();
  for (const Plane& plane : planes) {
    // Tests the corner farthest along the normal. A box outside near an edge may still pass, but
    // none in sight is rejected.
    if (glm::dot(plane.normal, center) + glm::dot(plane.reach, extents) + plane.offset < 0) return false;
  }
  return true;
}
