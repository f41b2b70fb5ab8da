#include "engine/physics/3d/Physics.h"

#include <algorithm>

#include "engine/physics/3d/PhysicsWorld.h"

namespace {

template <class Visitor>
void ForEachShape(LayerMask layers, Visitor&& visit) {
  PhysicsWorld::Instance().ForEachCollider(layers, [&](Collider& collider) {
    const Shape3D& shape = collider.WorldShape();
    if (!shape.IsEmpty()) visit(collider, shape);
  });
}

}  // namespace

Vec3 Physics::Gravity() { return PhysicsWorld::Instance().gravity; }
void Physics::SetGravity(Vec3 value) { PhysicsWorld::Instance().gravity = value; }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  const auto note = [ignore](std::vector<Ref<Collider>>& ignored, Collider& other) {
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
    if (ignore) ignored.emplace_back(other);
  };
  note(a.ignoredColliders, b);
  note(b.ignoredColliders, a);
  PhysicsWorld::Instance().WakeAll();
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  const Shape3D sphere = Shape3D::Sphere(center, radius);
  std::vector<Ref<Collider>> hits;
  ForEachShape(layers, [&](Collider& collider, const Shape3D& shape) {
    if (shape.Overlaps(sphere)) hits.emplace_back(collider);
  });
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  direction = Math::Normalized(direction);
  std::vector<RaycastHit> hits;
  ForEachShape(layers, [&](Collider& collider, const Shape3D& shape) {
    if (const auto hit = shape.Raycast(origin, direction, maxDistance)) {
      hits.push_back({collider, origin + direction * hit->distance, hit->normal, hit->distance});
    }
  });
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}
