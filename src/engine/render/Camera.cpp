/*
 * Keeps the enabled cameras in RenderWorld's list and turns points between pixels, viewport
 * fractions and world space. GetView and the point conversions all take their extents from
 * HalfExtentsAt, so a point is found where it is drawn. Screen conversions go by way of the
 * viewport, and ScreenToPlane builds its line from two of them.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/render/frame/Painter.h"
#include "engine/render/frame/RenderWorld.h"

REGISTER(Camera)

namespace {

constexpr const char* MAIN_TAG = "MainCamera";

}  // namespace

Ref<Camera> Camera::Main() {
  Ref<Camera> lowest;
  for (const Ref<Camera>& camera : RenderWorld::Instance().cameras) {
    if (camera->Object().Tag() == MAIN_TAG) return camera;
    // A tagged camera wins at once, even with a target texture. Otherwise the strict comparison
    // keeps the first one enabled among equal depths.
    if (!camera->target && (!lowest || camera->depth < lowest->depth)) lowest = camera;
  }
  return lowest;
}

std::vector<Ref<Camera>> Camera::All() {
  // Sorts a copy, so the shared list stays in the order of enabling, which the stable sort keeps
  // among equal depths.
  std::vector<Ref<Camera>> cameras = RenderWorld::Instance().cameras;
  std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return cameras;
}

void Camera::OnEnable() { RenderWorld::Instance().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(RenderWorld::Instance().cameras, Ref<Camera>(this)); }

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfExtentsAt(float distance) const {
  // At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77. An orthographic
  // view ignores the distance.
  return Vec2(Aspect(), 1) * (orthographic ? size : distance * std::tan(glm::radians(fieldOfView) / 2));
}

// The object's scale plays no part in what a camera sees.
View Camera::GetView() const {
  const Quat rotation = Object().Rotation();
  const Vec3 position = Object().Position();
  const Vec2 half = HalfExtentsAt(nearClip);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  // The conjugate undoes a unit rotation. The translation applies first, bringing the camera to
  // the origin before the world is turned.
  return {.worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position),
          .position = position,
          .right = rotation * Vec3(1, 0, 0),
          .up = rotation * Vec3(0, 1, 0),
          .forward = rotation * Vec3(0, 0, 1),
          .pixelSize = PixelSize()};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // Maps 0..1 to -1..1, so x = 0.75 lies half way from the middle to the right edge.
  const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z);
  return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  const Vec2 half = HalfExtentsAt(local.z);
  // In perspective the extents shrink to zero at the camera's plane, where the middle is given
  // instead of dividing by zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const { return {Vec2(point) / PixelSize(), point.z}; }
Vec3 Camera::ViewportToScreen(Vec3 point) const { return {Vec2(point) * PixelSize(), point.z}; }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
Vec3 Camera::WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }

Vec3 Camera::ScreenToPlane(Vec2 pixel, float z) const {
  const Vec3 origin = ScreenToWorld(Vec3(pixel, 0));
  const Vec3 direction = ScreenToWorld(Vec3(pixel, 1)) - origin;
  // From origin z = -10 with direction z = 1, the plane z = 0 is 10 steps along. A line parallel
  // to the plane gives the origin.
  return direction.z == 0 ? origin : origin + direction * ((z - origin.z) / direction.z);
}

void Camera::RenderNow() {
  if (target) Painter::Instance().RenderToTarget(*this);
}
