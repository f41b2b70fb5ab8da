#pragma once

#include <vector>

#include "engine/render/Renderer.h"

// Sails to and fro between two points, and changes its mind only while nobody is looking. The picture, on the same
// object, faces left.
class ShipMover : public Component, public VisibilityListener {
  void OnUpdate() override;
  void OnBecameVisible() override { canSwapDirection = false; }
  void OnBecameInvisible() override { canSwapDirection = true; }
  void FaceForward();

  float minX = 0;
  float maxX = 0;
  std::vector<float> switchSpeedAfterTime;
  std::vector<float> speeds;  // Units in a sixtieth of a second.

  float timeUntilSwitch = 0;
  float currentSpeed = 0;
  bool canSwapDirection = true;
  DESIGNER_FIELDS(ShipMover, Component, minX, maxX, switchSpeedAfterTime, speeds)
  SHOWN_STATE(currentSpeed)
};
