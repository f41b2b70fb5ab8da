/*
 * Lets the pointer drag a physics body. OnUpdate starts and ends the drag and works out the target
 * from the pointer's ray and a level plane; OnFixedUpdate steers the body towards it by changing
 * its velocity. The two share isDragging and moveTo, and gravity is off between press and release.
 */
#include "game/devtools/scenes/TouchTest.h"

#include <algorithm>

#include "engine/base/routines/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Quobblix::Utils::Debug {

REGISTER(TouchTest)

namespace {

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

std::optional<Ray> PointerRay(Vec2 pixel) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 origin = camera->ScreenToWorld(Vec3(pixel, 0));
  return Ray{origin, glm::normalize(camera->ScreenToWorld(Vec3(pixel, 1)) - origin)};
}

// The top of the object's own tree, below the scene's root.
const GameObject& RootOf(const GameObject& object) {
  const GameObject* top = &object;
  while (const Ref<GameObject> up = top->Parent()) top = up.Get();
  return *top;
}

}  // namespace

void TouchTest::OnCreate() { body = Object().GetComponent<Rigidbody>(); }

// The first hit's topmost object must be this one, so colliders on its children count, and the
// component has to sit on a top-level object.
bool TouchTest::HitsThis(Vec2 pixel) const {
  const std::optional<Ray> ray = PointerRay(pixel);
  if (!ray) return false;
  const std::vector<RaycastHit> hits = Physics::RaycastAll(ray->origin, ray->direction);
  return !hits.empty() && &RootOf(hits.front().collider->Object()) == &Object();
}

void TouchTest::OnUpdate() {
  const Vec2 pixel = ::Input::PointerPosition();
  if (::Input::PointerWentDown() && !isDragging && HitsThis(pixel)) {
    isDragging = true;
    body->SetUseGravity(false);
    dragPlane = {.normal = Vec3(0, 1, 0), .point = Object().Position() + Vec3(0, addToY, 0)};
    moveTo = Object().Position();
  }
  if (isDragging) {
    if (const std::optional<Ray> ray = PointerRay(pixel)) {
      const float across = glm::dot(ray->direction, dragPlane.normal);
      if (across != 0) {
        // From height 10 with direction.y -0.5 to a plane at height 5: (5 - 10) / -0.5 = 10 units
        // along the ray. A negative distance lies behind the origin and keeps the last target.
        const float distance = glm::dot(dragPlane.point - ray->origin, dragPlane.normal) / across;
        if (distance >= 0) moveTo = ray->origin + ray->direction * distance;
      }
    }
  }
  if (::Input::PointerWentUp() && isDragging) {
    isDragging = false;
    body->SetUseGravity(true);
  }
}

void TouchTest::OnFixedUpdate() {
  if (!isDragging) return;
  const Vec3 velocity = body->Velocity();
  // A damper of 5 and a step of 0.02 s close a tenth of the gap between the velocity and the
  // offset to the target; the cap at 1 prevents overshoot.
  const float pull = std::clamp(dragDamper * Time::Delta(), 0.f, 1.f);
  body->SetVelocity(velocity + (moveTo - body->Position() - velocity) * pull);
}

}  // namespace Quobblix::Utils::Debug
