#pragma once

#include <vector>

#include "engine/physics/3d/Collider.h"

// A touch between two solids, as one of them sees it.
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;            // Away from the other.
  Vec3 relativeVelocity;  // Of the other against this one, before they met.
  Vec3 impulse;           // What the touch gave this one during the step.
};

// For a component that wants to know what the colliders of its object meet, or, beside a Rigidbody, what any collider
// of that body meets. Notices come after each physics step, also to a component that is switched off: an enter in the
// first step, a stay in each later one. A collider that is disabled leaves with an exit; one that is destroyed just
// vanishes.
class ContactListener {
 public:
  // Between two solids, at least one of them on a body that is not kinematic.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Between a trigger and any other collider, whatever moves them. No body is needed.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

// The 3D world as a whole. Queries see the enabled colliders, triggers included, as they lie right now.
class Physics {
 public:
  // It outlasts the scene that set it.
  static Vec3 Gravity();
  static void SetGravity(Vec3 value);

  // Lets two colliders pass through each other without a notice, until told otherwise.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});
  // Whether OverlapSphere would find anything; it stops at the first.
  static bool CheckSphere(Vec3 center, float radius, LayerMask layers = {});
  // Nearest first. A collider around the ray's origin is not hit.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Math::INFINITE,
                                            LayerMask layers = {});
};
