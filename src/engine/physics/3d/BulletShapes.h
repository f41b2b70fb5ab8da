#pragma once

// What Shape3D.cpp and BodySolver.cpp share of Bullet, which only they and BulletShapes.cpp include.

#include <memory>

#include "engine/physics/3d/Shape3D.h"

class btConvexShape;
class btTransform;
class btVector3;

btVector3 ToBullet(Vec3 v);
btTransform ToBullet(const RigidPose& pose);
Vec3 FromBullet(const btVector3& v);
RigidPose FromBullet(const btTransform& transform);

// The shape's form around the origin; its pose is left to the caller.
std::unique_ptr<btConvexShape> MakeBulletShape(const Shape3D& shape);
