#pragma once

#include "engine/scene/Component.h"

// Lies on the floor under its target, however high that jumps.
class Shadow : public Component {
 public:
  void SetTarget(Ref<GameObject> value) { target = value; }

 private:
  void OnLateUpdate() override;

  Ref<GameObject> target;
  float offset = 0;  // Above the floor.
  DESIGNER_FIELDS(Shadow, Component, target, offset)
};

// Starts at the floor's height for its depth.
class PutObjectOnGround : public Component {
  void OnStart() override;

  DESIGNER_FIELDS(PutObjectOnGround, Component)
};
