#pragma once

#include "engine/physics/3d/Physics.h"

// Passes what enters the 3D trigger on its object to the toy, or else the bed, that the trigger belongs to.
// Those hear of it in their own OnTriggerEnter.
class CollisionDetector : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider& other) override;

  OptionalRef<ContactListener> toy;
  OptionalRef<ContactListener> bed;
  DESIGNER_FIELDS(CollisionDetector, Component, toy, bed)
};
