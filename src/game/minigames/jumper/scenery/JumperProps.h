#pragma once

#include "engine/scene/Component.h"

// Turns about its upright axis.
class JumperCoinV2 : public Component {
  void OnUpdate() override;

  DESIGNER_FIELDS(JumperCoinV2, Component)
};

// Something that flies by in the background.
class JumperRocket : public Component {
  void OnUpdate() override;

  Vec3 speed{0};
  DESIGNER_FIELDS(JumperRocket, Component, speed)
};
