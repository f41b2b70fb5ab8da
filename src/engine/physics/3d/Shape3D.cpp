/*
 * Answers overlap and ray queries for spheres, capsules and boxes. Overlap tests go from cheap to
 * dear: world-axis boxes first, then closed forms for spheres and boxes, and Bullet's GJK for the
 * other pairs. Raycast uses the overlap test to drop rays that start inside.
 */
#include "engine/physics/3d/Shape3D.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/3d/BulletShapes.h"

bool Shape3D::IsEmpty() const {
  const float area = extents.x * extents.y + extents.y * extents.z + extents.z * extents.x;
  // Extents (2, 0, 3) give 6 and pass as a flat box, (2, 0, 0) give 0. NaN fails every comparison,
  // so it needs the finite check.
  return area <= 0 || !std::isfinite(area + glm::length(pose.position));
}

Vec3 Shape3D::WorldExtents() const {
  if (kind == Kind::Sphere) return extents;
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
}

bool Shape3D::Overlaps(const Shape3D& other, Vec3 worldExtents, Vec3 otherWorldExtents) const {
  const Vec3 offset = other.pose.position - pose.position;
  if (!glm::all(glm::lessThanEqual(glm::abs(offset), worldExtents + otherWorldExtents))) return false;
  if (kind == Kind::Sphere && other.kind == Kind::Sphere) return glm::length(offset) <= extents.x + other.extents.x;
  if (kind == Kind::Box && other.kind == Kind::Sphere) {
    // In the box's own frame the clamp yields its nearest point, which for a centre inside is the
    // centre itself, at distance 0.
    const Vec3 center = glm::conjugate(pose.rotation) * offset;
    return glm::distance(center, glm::clamp(center, -extents, extents)) <= other.extents.x;
  }
  if (kind == Kind::Sphere && other.kind == Kind::Box) return other.Overlaps(*this);

  // The distance is measured between the shapes' cores; what makes them round is their margin.
  const auto ours = MakeBulletShape(*this);
  const auto theirs = MakeBulletShape(other);
  btGjkEpaSolver2::sResults result;
  const bool apart = btGjkEpaSolver2::Distance(ours.get(), ToBullet(RigidPose{Vec3(0), pose.rotation}), theirs.get(),
                                               ToBullet(RigidPose{offset, other.pose.rotation}), {1, 0, 0}, result);
  // False also covers a failed search; only overlapping cores count as a touch.
  if (!apart) return result.status == btGjkEpaSolver2::sResults::Penetrating;
  return result.distance <= ours->getMargin() + theirs->getMargin();
}

std::optional<ShapeHit> Shape3D::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  if (Overlaps(Sphere(origin, 0))) return std::nullopt;
  // No point of the shape lies beyond this, so a huge maxDistance does not cost the hit fraction
  // its precision.
  const float length = std::min(maxDistance, glm::distance(origin, pose.position) + glm::length(extents));
  const btTransform from = ToBullet(RigidPose{origin});
  const btTransform to = ToBullet(RigidPose{origin + direction * length});
  const auto form = MakeBulletShape(*this);
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback closest(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, form.get(), ToBullet(pose), closest);
  if (!closest.hasHit()) return std::nullopt;
  return ShapeHit{closest.m_closestHitFraction * length, FromBullet(closest.m_hitNormalWorld)};
}
