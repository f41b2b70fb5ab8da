#pragma once

#include "engine/scene/Component.h"

// Turns about its upright axis.
class JumperCoinV2 : public Component {
  void OnUpdate() override;

  DESIGNER_FIELDS(JumperCoinV2, Component)
};

// Something that flies by in the background. With `turnsAt` it turns back that far either side of the middle, facing
// the other way, so that it never reaches the counters in the corners.
class JumperRocket : public Component {
  void OnUpdate() override;

  Vec3 speed{0};
  float turnsAt = 0;  // none: on for ever
  DESIGNER_FIELDS(JumperRocket, Component, speed, turnsAt)
};
