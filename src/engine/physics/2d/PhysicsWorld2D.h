#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/ContactTracker.h"

// Knows the enabled 2D colliders and tells listeners what they meet. Game code uses Physics2D.
class PhysicsWorld2D : public Singleton<PhysicsWorld2D> {
 public:
  void Add(Collider2D& collider) { colliders.emplace_back(collider); }
  void Remove(Collider2D& collider) { std::erase(colliders, &collider); }
  // Oldest first.
  const std::vector<Ref<Collider2D>>& Colliders() const { return colliders; }

  void Step();

 private:
  // As the listening side sees it.
  struct Meeting {
    Ref<Collider2D> own;
    Ref<Collider2D> other;
    bool trigger = false;
  };

  // What the search for meetings compares first, side by side for every collider, taken once a step.
  struct Reach {
    Vec2 min;
    Vec2 max;
    const GameObject* object;
    Layer layer;
    LayerMask ignores;
    Collider2D* collider;
  };

  void TakeReaches();
  void FindMeetings(Collider2D& own);
  static void Tell(ContactPhase phase, const Meeting& meeting);

  std::vector<Ref<Collider2D>> colliders;
  ContactTracker<Meeting> meetings;
  std::vector<Reach> reaches;  // good only within Step, which moves nothing
};
