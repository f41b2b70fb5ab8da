#pragma once

#include <vector>

#include "engine/physics/2d/Collider2D.h"

// For a component that wants to know what the 2D colliders on its object meet. No body is needed: any two enabled
// colliders on different objects meet when they overlap. Notices come after each physics step, also to a component
// that is switched off. A collider that is disabled leaves with an exit; one that is destroyed just vanishes.
class ContactListener2D {
 public:
  // At least one of the two is a trigger.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // Neither is a trigger. They are not pushed apart.
  virtual void OnCollisionStay2D(Collider2D& /*other*/) {}

 protected:
  ~ContactListener2D() = default;
};

// Which colliders a query looks at.
struct Filter2D {
  LayerMask layers;
  float minZ = -Math::INFINITE;
  float maxZ = Math::INFINITE;
};

// Queries on the enabled 2D colliders, triggers included, as they lie right now.
// Results come nearest first: by rising z of their objects, and at equal z the one enabled last.
class Physics2D {
 public:
  using Hits = std::vector<Ref<Collider2D>>;

  // Empty when nothing is there.
  static Ref<Collider2D> OverlapPoint(Vec2 point, const Filter2D& filter = {});
  static Hits OverlapPointAll(Vec2 point, const Filter2D& filter = {});
  static Hits OverlapCircleAll(Vec2 center, float radius, const Filter2D& filter = {});
  static Hits OverlapBoxAll(Vec2 center, Vec2 size, float degrees = 0, const Filter2D& filter = {});
  // All others that overlap this one.
  static Hits OverlapColliderAll(const Collider2D& collider, const Filter2D& filter = {});
};
