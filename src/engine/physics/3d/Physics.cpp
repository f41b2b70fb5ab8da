/*
 * Answers game code's questions about the 3D world and passes its settings on to the PhysicsWorld
 * singleton. The overlap and ray queries test world shapes one by one through AnyShape, which
 * stops at the first yes or, under ForEachShape, runs through them all. Nothing is stored here:
 * gravity lives in the world, and ignored pairs live in the colliders themselves.
 */
#include "engine/physics/3d/Physics.h"

#include <algorithm>

#include "engine/physics/3d/PhysicsWorld.h"

namespace {

// Until `test(collider, shape)` returns true; whether it did.
template <class Test>
bool AnyShape(LayerMask layers, Test&& test) {
  return PhysicsWorld::Instance().AnyCollider(layers, [&](Collider& collider) {
    const Shape3D& shape = collider.WorldShape();
    return !shape.IsEmpty() && test(collider, shape);
  });
}

template <class Visitor>
void ForEachShape(LayerMask layers, Visitor&& visit) {
  AnyShape(layers, [&](Collider& collider, const Shape3D& shape) {
    visit(collider, shape);
    // False keeps AnyShape going, so the visitor gets to see each shape.
    return false;
  });
}

}  // namespace

Vec3 Physics::Gravity() { return PhysicsWorld::Instance().gravity; }
void Physics::SetGravity(Vec3 value) { PhysicsWorld::Instance().gravity = value; }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  const auto note = [ignore](std::vector<Ref<Collider>>& ignored, Collider& other) {
    // Drops entries whose collider is gone, and any earlier one for `other`, so that ignoring a
    // pair twice leaves one entry.
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
    if (ignore) ignored.emplace_back(other);
  };
  // Both sides take the note, since PhysicsWorld::Meet asks only the first collider of a pair.
  note(a.ignoredColliders, b);
  note(b.ignoredColliders, a);
  a.Unplace();
  b.Unplace();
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

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers) {
  const Shape3D sphere = Shape3D::Sphere(center, radius);
  return AnyShape(layers, [&](Collider&, const Shape3D& shape) { return shape.Overlaps(sphere); });
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  // Unit length makes `maxDistance` and the distances found world lengths: (0, 0, 5) and (0, 0, 1)
  // give the same hits.
  direction = Math::Normalized(direction);
  std::vector<RaycastHit> hits;
  ForEachShape(layers, [&](Collider& collider, const Shape3D& shape) {
    if (const auto hit = shape.Raycast(origin, direction, maxDistance)) {
      hits.push_back({collider, origin + direction * hit->distance, hit->normal, hit->distance});
    }
  });
  // Stable, so hits at equal distances stay in the world's order, oldest collider first.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}
