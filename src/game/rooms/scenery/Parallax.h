#pragma once

#include "engine/scene/Component.h"

// Goes along with a share of its target's x. Following the camera, it looks further away the nearer `rate` is to 1.
class HorizontalParallax : public Component {
  void OnStart() override { startX = Object().LocalPosition().x; }
  void OnLateUpdate() override;

  OptionalRef<GameObject> target;  // The main camera, if none is given.
  float rate = 0;
  float startX = 0;
  DESIGNER_FIELDS(HorizontalParallax, Component, target, rate)
};

// Rises with a share of its target's y, and never comes down again.
class VerticalParallax : public Component {
  void OnStart() override { startY = Object().LocalPosition().y; }
  void OnLateUpdate() override;

  OptionalRef<GameObject> target;  // The main camera, if none is given.
  float rate = 0;
  float offsetY = 0;
  float startY = 0;
  DESIGNER_FIELDS(VerticalParallax, Component, target, rate, offsetY)
};
