#pragma once

#include "engine/scene/Component.h"

class TrailRenderer;

// Irons the corners out of a trail, a little more in each frame.
class SmoothTrail : public Component {
 private:
  void OnLateUpdate() override;

  Ref<TrailRenderer> trailRenderer;
  int smoothItterations = 1;
  DESIGNER_FIELDS(SmoothTrail, Component, trailRenderer, smoothItterations)
};
