#pragma once

#include "engine/physics/2d/Physics2D.h"

NAMED_ENUM(DetectionType, Entry, Exit, Stay)

// Remembers the last 2D collider that its own have met, for another component to pick up.
// Entry and Exit are those of triggers; Stay is that of two solids.
class CollisionBase : public Component, public ContactListener2D {
 public:
  Ref<Collider2D> ActiveCollider() const { return activeCollider; }
  void SetCollider(Ref<Collider2D> collider) { activeCollider = collider; }

 private:
  void OnTriggerEnter2D(Collider2D& other) override { Report(DetectionType::Entry, other); }
  void OnTriggerExit2D(Collider2D& other) override { Report(DetectionType::Exit, other); }
  void OnCollisionStay2D(Collider2D& other) override { Report(DetectionType::Stay, other); }
  void Report(DetectionType type, Ref<Collider2D> other);

  DetectionType detectionType = DetectionType::Entry;
  bool checkOnlySelected = false;  // Whether only `colliders` count.
  std::vector<Ref<Collider2D>> colliders;
  Ref<Collider2D> activeCollider;
  DESIGNER_FIELDS(CollisionBase, Component, detectionType, checkOnlySelected, colliders)
};
