#pragma once

#include "engine/scene/Component.h"

class Camera;

// Knows whether its object is near enough to the camera to be worth animating.
// A subclass that overrides one of these hooks calls this one first.
class GameObjectOptimiserBase : public Component {
 public:
  // The margin on each side of the view, in half widths.
  static constexpr float VISIBILITY_MULTIPLIER = 0.5f;

  bool InCameraView() const { return inCameraView; }
  // After a change of the view's width.
  void Reinitialize() { OnStart(); }

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Camera> camera;
  float boundDistance = 0;
  bool inCameraView = false;
  DESIGNER_FIELDS(GameObjectOptimiserBase, Component)
  SHOWN_STATE(inCameraView)
};
