#pragma once

#include "engine/scene/Component.h"

// Keeps the attitude that its object had when this was enabled, however its parent turns.
class IgnoreParentRotation : public Component {
 private:
  void OnEnable() override { initialRotation = Object().Rotation(); }
  void OnLateUpdate() override { Object().SetRotation(initialRotation); }

  Quat initialRotation = Math::NO_ROTATION;
  DESIGNER_FIELDS(IgnoreParentRotation, Component)
};

// Keeps its object upright.
class LockEulerAngles : public Component {
 private:
  void OnUpdate() override { Object().SetRotation(Math::NO_ROTATION); }
  DESIGNER_FIELDS(LockEulerAngles, Component)
};
