#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

// Notices, even in a paused game, when the device is turned or its camera cut-outs move.
class DeviceOrientationChange : public Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  Event<> OnOrientationChange;
  Event<> OnCutoutsPositionChange;

 private:
  Routine CheckForChange();
  void CheckCutouts();
  void CheckOrientation();

  float checkDelay = 0.5f;
  DeviceOrientation orientation = DeviceOrientation::Unknown;
  std::optional<std::vector<Rect>> cutouts;
  DESIGNER_FIELDS(DeviceOrientationChange, Component, checkDelay)
};
