#pragma once

#include "engine/physics/3d/Physics.h"
#include "engine/scene/Component.h"

class CelebrationSequenceBase;

// On a trigger round a party: it invites the creatures that wander in.
class CelebrationColliderDetector : public Component, public ContactListener {
  void OnTriggerEnter(Collider& other) override;

  Ref<CelebrationSequenceBase> celebrationController;
  DESIGNER_FIELDS(CelebrationColliderDetector, Component, celebrationController)
};
