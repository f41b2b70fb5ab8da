#pragma once

#include "engine/animation/Tween.h"

// Fades its object's graphic up to the alpha that content gave it each time it appears, even in a paused game.
class FadeInOnEnable : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;

 private:
  float time = 0.25f;
  float fullAlpha = 1;
  Tween fade;
  DESIGNER_FIELDS(FadeInOnEnable, Component, time)
};
