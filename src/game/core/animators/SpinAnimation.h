#pragma once

#include "engine/scene/Component.h"

// Turns an object slowly for ever, as the rays behind a prize do.
class SpinAnimation : public Component {
 public:
  void OnStart() override;

 private:
  Ref<GameObject> objectToSpin;
  DESIGNER_FIELDS(SpinAnimation, Component, objectToSpin)
};
