#pragma once

#include "engine/scene/Component.h"

// Lets its object breathe around a scale of 1, to draw the eye.
class UIPulsate : public Component {
 private:
  void OnUpdate() override;

  float frequency = 4;  // Radians a second.
  float amplitude = 0.05f;
  DESIGNER_FIELDS(UIPulsate, Component, frequency, amplitude)
};
