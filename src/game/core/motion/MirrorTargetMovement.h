#pragma once

#include <optional>

#include "engine/scene/Component.h"

// Repeats a share of each move of its target, as a far backdrop does with the camera's.
class MirrorTargetMovement : public Component {
 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  OptionalRef<GameObject> target;
  float weight = 1;
  std::optional<Vec3> lastTargetPosition;  // Where the target is when this lies as placed. None: where it starts.
  DESIGNER_FIELDS(MirrorTargetMovement, Component, target, weight, lastTargetPosition)
};
