/*
 * Hands each trigger entry to one owner; with neither set, it is dropped.
 */
#include "game/core/input/CollisionDetector.h"

REGISTER(CollisionDetector)

void CollisionDetector::OnTriggerEnter(Collider& other) {
  if (const Ref<ContactListener> owner = toy ? toy : bed) owner->OnTriggerEnter(other);
}
