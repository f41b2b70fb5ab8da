#pragma once

#include <vector>

#include "engine/physics/3d/Physics.h"
#include "engine/scene/Component.h"

class AnimalBehaviour;

// The kitchen's floor while somebody is being fed: other creatures are sent on their way, and cannot be touched there.
class KitchenAreaTrigger : public Component, public ContactListener {
 public:
  // Call before hidden eggs come back, so that nobody stands inside one.
  void TryMoveAnimalsOutOfArea();
  void TryEnableDisabledColliders();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::vector<Ref<AnimalBehaviour>> animalsInArea;
  bool hasBabyAnimalsInArea = false;
  DESIGNER_FIELDS(KitchenAreaTrigger, Component)
};
