#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/ContactTracker.h"

// Knows the enabled 2D colliders and tells listeners what they meet. Game code uses Physics2D.
class PhysicsWorld2D : public Singleton<PhysicsWorld2D> {
 public:
  struct Entry {
    Ref<Collider2D> collider;
    size_t componentsSeen = 0;  // Its object is searched for a listener only when this number changes.
    bool listens = false;
  };

  void Add(Collider2D& collider) { entries.push_back({collider}); }
  void Remove(Collider2D& collider);
  // Oldest first.
  const std::vector<Entry>& Entries() const { return entries; }

  void Step();

 private:
  // As the listening side sees it.
  struct Meeting {
    Ref<Collider2D> own;
    Ref<Collider2D> other;
    bool trigger = false;
  };

  void FindMeetings(Collider2D& own);
  static void Tell(ContactPhase phase, const Meeting& meeting);

  std::vector<Entry> entries;
  ContactTracker<Meeting> meetings;
};
