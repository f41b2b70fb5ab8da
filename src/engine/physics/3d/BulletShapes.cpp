/*
 * Converts vectors, poses and shapes between the engine's types and Bullet's, which differ in
 * layout and in how they measure a capsule.
 */
#include "engine/physics/3d/BulletShapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace {

// Bullet rounds a box's edges by its margin; the default of 0.04 would show.
constexpr float BOX_MARGIN = 0.005f;
// Extents are half sizes, so even a flat box keeps a core of 0.005 inside its margin.
constexpr float MIN_EXTENT = 2 * BOX_MARGIN;

}  // namespace

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btTransform ToBullet(const RigidPose& pose) {
  const Quat& q = pose.rotation;
  // Bullet takes w last, Quat's constructor takes it first.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
RigidPose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

std::unique_ptr<btConvexShape> MakeBulletShape(const Shape3D& shape) {
  const Vec3 extents = glm::max(shape.extents, MIN_EXTENT);
  if (shape.kind == Shape3D::Kind::Sphere) return std::make_unique<btSphereShape>(extents.x);
  if (shape.kind == Shape3D::Kind::Capsule) {
    // Bullet measures between the cap centres: radius 0.5 and half height 1 give 1.
    return std::make_unique<btCapsuleShape>(extents.x, 2 * std::max(extents.y - extents.x, 0.0f));
  }
  auto box = std::make_unique<btBoxShape>(ToBullet(extents));
  box->setMargin(BOX_MARGIN);
  return box;
}
