/*
 * Places colliders in the world on demand and tells PhysicsWorld when they change. Two caches
 * carry the work: the placed shape holds for one pose version of the object, the attached body for
 * one body era of the world. Setters go through Unplace, which drops the placed shape and notifies
 * the world only while the collider is active.
 */
#include "engine/physics/3d/Collider.h"

#include <algorithm>

#include "engine/physics/3d/PhysicsWorld.h"

REGISTER(Collider)
REGISTER(SphereCollider)
REGISTER(CapsuleCollider)
REGISTER(BoxCollider)

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void Collider::SetTrigger(bool value) {
  isTrigger = value;
  Unplace();
}

void Collider::Unplace() {
  placed.poseVersion.reset();
  if (IsActiveAndEnabled()) PhysicsWorld::Instance().Changed(*this);
}

void Collider::OnParentChanged() {
  bodyEra = 0;
  Unplace();
}

void Collider::SetIgnoredLayers(LayerMask value) {
  ignores = value;
  Unplace();
  // New layers can change its meetings with any body, not just those touching it now.
  PhysicsWorld::Instance().WakeAll();
}
void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Collider::SetMaterial(Asset<PhysicsMaterial> value) {
  const PhysicsMaterial plain;
  const PhysicsMaterial& was = material ? *material : plain;
  const PhysicsMaterial& now = value ? *value : plain;
  // Compared by value, with none counting as a default material, and before the assignment below,
  // which may free what `was` refers to.
  const bool same = was.friction == now.friction && was.bounciness == now.bounciness &&
                    was.frictionMix == now.frictionMix && was.bounceMix == now.bounceMix;
  material = std::move(value);
  Unplace();
  if (!same && IsActiveAndEnabled()) PhysicsWorld::Instance().WakeTouching(*this);
}

Ref<Rigidbody> Collider::AttachedBody() const {
  const unsigned era = PhysicsWorld::Instance().BodyEra();
  // Stores the new era while testing the old one, so the search up the parents runs once an era.
  if (std::exchange(bodyEra, era) != era) {
    body = GetComponentInParent<Rigidbody>();
    if (body && !body->IsActiveAndEnabled()) body = nullptr;
  }
  return body;
}

bool Collider::Meets(const Collider& other) const {
  if (&Object() == &other.Object()) return false;
  // Two obstacles both have no body; without the test of `own` they would count as parts of one.
  if (const Ref<Rigidbody> own = AttachedBody(); own && own == other.AttachedBody()) return false;
  if (ignores.Contains(other.Object().GetLayer()) || other.ignores.Contains(Object().GetLayer())) return false;
  return std::ranges::none_of(ignoredColliders, [&](const Ref<Collider>& ignored) { return ignored == &other; });
}

const Collider::Placed& Collider::Place() const {
  if (placed.poseVersion == Object().PoseVersion()) return placed;
  placed.poseVersion = Object().PoseVersion();
  placed.shape = ScaledShape(glm::abs(Object().WorldScale()));
  // The rightmost pose applies first: a capsule is turned onto its axis, then follows the object.
  placed.shape.pose = RigidPose{Object().TransformPoint(center), Object().Rotation()} * placed.shape.pose;
  placed.extents = placed.shape.WorldExtents();
  placed.empty = placed.shape.IsEmpty();
  return placed;
}

Bounds Collider::WorldBounds() const { return Bounds::Around(WorldShape().pose.position, WorldExtents() * 2.0f); }

Shape3D SphereCollider::ScaledShape(Vec3 scale) const {
  return Shape3D::Sphere(Vec3(0), radius * std::max({scale.x, scale.y, scale.z}));
}

Shape3D CapsuleCollider::ScaledShape(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Shape3D shape{Shape3D::Kind::Capsule, Vec3(scaledRadius)};
  // Half the height, but at least the radius: height 0.6 with radius 0.5 gives 0.5, a sphere.
  shape.extents.y = std::max(scaledRadius, height * scale[along] / 2);
  // The form stands along Y, so the other axes need a quarter turn.
  if (axis == CapsuleAxis::X) shape.pose.rotation = Math::AngleAxis(90, Math::FORWARD);
  if (axis == CapsuleAxis::Z) shape.pose.rotation = Math::AngleAxis(90, Math::RIGHT);
  return shape;
}

Shape3D BoxCollider::ScaledShape(Vec3 scale) const { return {Shape3D::Kind::Box, glm::abs(size) * scale / 2.0f}; }
