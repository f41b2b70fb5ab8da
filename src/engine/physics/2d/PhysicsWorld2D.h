#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/ContactTracker.h"

// Knows the enabled 2D colliders and tells listeners what they meet. Game code uses Physics2D.
class PhysicsWorld2D : public Singleton<PhysicsWorld2D> {
 public:
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  // After a change to a collider's shape: its reach is taken again.
  void Reshaped(const Collider2D& collider);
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

  // What the search for meetings compares first, kept side by side for every collider in the order of `colliders`, so
  // that a step walks one array instead of each collider and its object. The bounds are taken again when the object's
  // pose version moves on or the collider is reshaped, and whether it has listeners when its object's components
  // change, which is looked at only in a step after some object's have.
  struct Reach {
    Vec2 min{0};
    Vec2 max{0};
    const GameObject* object;
    Collider2D* collider;
    std::optional<uint32_t> poseVersion;  // The object's, when the bounds were taken.
    uint64_t componentsStamp = 0;         // The object's, when `listens` was found.
    LayerMask ignores;
    bool listens = false;
  };

  void TakeReaches();
  void FindMeetings(Collider2D& own);
  static void Tell(ContactPhase phase, const Meeting& meeting);

  std::vector<Ref<Collider2D>> colliders;
  std::vector<Reach> reaches;    // Beside each of `colliders`.
  uint64_t componentsStamp = 0;  // GameObject's latest, when the reaches' listeners were last looked at.
  ContactTracker<Meeting> meetings;
};
