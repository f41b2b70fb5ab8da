#pragma once

// What Shape3D.cpp and BodySolver.cpp share of Bullet. No other file includes this.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/3d/Shape3D.h"

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const RigidPose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline RigidPose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

// The shape's form around the origin; its pose is left to the caller.
std::unique_ptr<btConvexShape> MakeBulletShape(const Shape3D& shape);
