#pragma once

#include <cstdint>

#include "engine/base/maths/Math.h"

// An object's place: the half of GameObject that is geometry. What is not called local is in world space.
// A scale may be negative or zero; along a flattened axis, world to local gives 0.
class Transform {
 public:
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  Quat Rotation() const { return World().rotation; }
  void SetRotation(Quat rotation);
  // The product of the scales down to here; exact unless a parent is both turned and scaled unevenly.
  Vec3 WorldScale() const { return World().scale; }

  // Angles read back in 0..360.
  Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
  void SetEulerAngles(Vec3 angles) { SetRotation(Math::Euler(angles)); }
  Vec3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Math::Euler(angles)); }
  // The turn about z, which is the only one that most things have.
  float Angle() const { return EulerAngles().z; }
  void SetAngle(float angle) { SetEulerAngles({0, 0, angle}); }
  float LocalAngle() const { return LocalEulerAngles().z; }
  void SetLocalAngle(float angle) { SetLocalEulerAngles({0, 0, angle}); }
  // About an axis of its own.
  void Rotate(float angle, Vec3 axis = Math::FORWARD) {
    SetLocalRotation(localRotation * Math::AngleAxis(angle, axis));
  }

  Vec3 Right() const { return Rotation() * Math::RIGHT; }
  Vec3 Up() const { return Rotation() * Math::UP; }
  Vec3 Forward() const { return Rotation() * Math::FORWARD; }
  // These turn about z until that axis points along the direction.
  void SetRight(Vec2 direction) { SetAngle(Math::AngleOf(direction)); }
  void SetUp(Vec2 direction) { SetRight({direction.y, -direction.x}); }

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Differs from its last reading whenever this or a parent was moved in between.
  uint32_t PoseVersion() const {
    World();
    return version;
  }

 private:
  friend class GameObject;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = Math::NO_ROTATION;
    Vec3 scale{1};
  };

  Transform() = default;
  // Nothing is pushed down to the children when a transform moves: each finds out when it is read, from the version
  // of its parent's pose that its own was worked out from. Until anything moves again, what was read stays good.
  const WorldPose& World() const {
    if (checked != moves) CatchUp();
    return world;
  }
  void CatchUp() const;
  void Refresh() const;
  void Moved() {
    stale = true;
    ++moves;
  }

  // Counts every change of a local pose or a parent, so that a transform read since the last needs no look upwards.
  static inline uint64_t moves = 1;

  // What every reading of the world pose looks at lies together at the front.
  const Transform* above = nullptr;  // The parent's, unless this lies at the top of a scene.
  mutable uint64_t checked = 0;      // The count of moves when the world pose was last found up to date.
  mutable uint32_t version = 0;
  mutable uint32_t aboveVersion = 0;  // The parent's version that the world pose was worked out from.
  mutable bool stale = true;          // Its own local pose or its parent changed.
  // Then the scale, which what shrinks with its depth sets in every frame, having read only where it lies.
  Vec3 localScale{1};
  Vec3 localPosition{0};
  Quat localRotation = Math::NO_ROTATION;
  mutable WorldPose world;
};
