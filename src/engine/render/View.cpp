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
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = glm::row(worldToClip, 3) + glm::row(worldToClip, axis);
    planes[2 * axis + 1] = glm::row(worldToClip, 3) - glm::row(worldToClip, axis);
  }
}

bool Frustum::Touches(const Bounds& box) const {
  for (const Vec4& plane : planes) {
    const Vec3 normal(plane);
    if (glm::dot(normal, box.Center()) + glm::dot(glm::abs(normal), box.Extents()) + plane.w < 0) return false;
  }
  return true;
}
