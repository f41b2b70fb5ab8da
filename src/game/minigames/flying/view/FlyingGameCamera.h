#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "game/core/animators/ManualTween.h"

class Camera;

// Fits the view to the screen's shape and eases a sideways offset that lets the parrot lead when it speeds up and fall
// back when a cloud slows it. The fit is not clamped: very wide or narrow screens extrapolate.
class FlyingGameCamera : public Component {
 public:
  NAMED_MEMBER_ENUM(CameraState, Normal, Normalize, SpeedUp, Slowdown, SpeedupAfterSlowdown)

  static constexpr float LOW_CAM_SIZE = 4.31f;
  static constexpr float HIGH_CAM_SIZE = 3.86f;
  static constexpr float LOW_ASPECT = 1.78f;
  static constexpr float HIGH_ASPECT = 2.34f;

  void Init();
  void OnCameraAspectChange();
  void SetSpeedMode(CameraState newState, float speedChangeTime);
  void SetSpeedup(float time) { SetSpeedMode(CameraState::SpeedUp, time); }
  void SetNormalSpeed(float time) { SetSpeedMode(CameraState::Normalize, time); }
  void SetSlowdown(float slowdownTime, float slowdownDuration);

  float CameraOffsetX() const { return cameraOffsetXTween ? cameraOffsetXTween->CurrentValue() : 0; }
  ManualTween& OffsetTween() const { return *cameraOffsetXTween; }
  void UpdateCamera(float deltaTime) { cameraOffsetXTween->UpdateTween(deltaTime); }
  CameraState State() const { return state; }
  float SpeedupCameraOffsetX() const { return speedupCameraOffsetX; }

  Vec3 ScreenToWorldPoint(Vec3 point) const;
  // Half the visible width, and half the visible height.
  float GetScreenSide() const;
  float HalfHeight() const;
  std::pair<float, float> GetVisibleWidthMinMax() const;
  float RemapBasedOnAspect(float startValue, float endValue) const;

  float camSlowDownDuration = 1;

 private:
  void OnTweenComplete();

  Ref<Camera> gameCamera;
  float camSlowDownOffsetX = -1;

  std::unique_ptr<ManualTween> cameraOffsetXTween;
  CameraState state = CameraState::Normal;
  float normalCameraOffsetX = 0;
  float speedupCameraOffsetX = 0;
  float calculatedCamSlowDownOffsetX = 0;
  DESIGNER_FIELDS(FlyingGameCamera, Component, gameCamera, camSlowDownOffsetX)
  SHOWN_STATE(state, CameraOffsetX())
};
