#pragma once

#include <optional>

#include "engine/base/maths/Math.h"

// A place and an attitude, without scale.
struct RigidPose {
  RigidPose operator*(const RigidPose& inner) const {
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  RigidPose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

struct ShapeHit {
  float distance = 0;
  Vec3 normal{0};
};

// The solid form of a 3D collider, with its object's scale already applied.
struct Shape3D {
  enum class Kind { Sphere, Capsule, Box };

  static Shape3D Sphere(Vec3 center, float radius) { return {Kind::Sphere, Vec3(radius), {center}}; }

  // Scaled to a line or a point, or lost in numbers that are none. A box may be flat.
  bool IsEmpty() const;
  // Half the size of the smallest box along the world's axes that holds the shape.
  Vec3 WorldExtents() const;
  bool Overlaps(const Shape3D& other) const { return Overlaps(other, WorldExtents(), other.WorldExtents()); }
  // The same, with the WorldExtents of both already known.
  bool Overlaps(const Shape3D& other, Vec3 worldExtents, Vec3 otherWorldExtents) const;
  // Where a ray first meets the surface. `direction` has length 1; a ray that starts inside meets nothing.
  std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

  Kind kind = Kind::Sphere;
  Vec3 extents{0};  // Half the size along its own axes. A capsule stands along y, its round ends included.
  RigidPose pose;
};
