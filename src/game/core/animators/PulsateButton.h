#pragma once

#include "engine/scene/Component.h"

// Gives a button a little hiccup every few seconds, even while the game is paused.
class PulsateButton : public Component {
 public:
  void OnStart() override { StartRoutine(Pulsate(Object().LocalScale())); }

 private:
  Routine Pulsate(Vec3 originalScale);

  DESIGNER_FIELDS(PulsateButton, Component)
};
