/*
 * Sizes the camera to the screen's shape and drives one tween whose value is the sideways offset.
 * Init must run before the speed setters and UpdateCamera, since they use the tween unchecked. A
 * slowdown takes two legs: SetSpeedMode aims the first, and OnTweenComplete starts the second when
 * it ends.
 */
#include "game/minigames/flying/view/FlyingGameCamera.h"

#include "engine/render/Camera.h"
#include "game/core/util/MathHelper.h"

REGISTER(FlyingGameCamera)

void FlyingGameCamera::Init() {
  normalCameraOffsetX = 0;
  cameraOffsetXTween = std::make_unique<ManualTween>(EaseType::easeOutQuad, 0, nullptr, [this] { OnTweenComplete(); });
  OnCameraAspectChange();
}

void FlyingGameCamera::OnCameraAspectChange() {
  gameCamera->SetOrthographicSize(RemapBasedOnAspect(LOW_CAM_SIZE, HIGH_CAM_SIZE));
  speedupCameraOffsetX = normalCameraOffsetX + gameCamera->Aspect() / HIGH_ASPECT;
  // Before Init there is no tween yet. Later the current state is applied again over the time the
  // tween has left.
  if (cameraOffsetXTween) SetSpeedMode(state, cameraOffsetXTween->GetLeftTime());
}

void FlyingGameCamera::SetSpeedMode(CameraState newState, float speedChangeTime) {
  const float current = CameraOffsetX();
  const bool halfway = state == CameraState::Normalize;
  float target = normalCameraOffsetX;
  EaseType ease = EaseType::easeInOutSine;
  switch (newState) {
    case CameraState::SpeedUp:
      // With a speed-up offset of 1, leaving Normalize at 0.4 aims at 0.7, while from Normal the
      // target is the full 1.
      target = halfway || state == CameraState::SpeedUp ? (speedupCameraOffsetX + current) / 2 : speedupCameraOffsetX;
      ease = EaseType::easeOutQuad;
      break;
    case CameraState::Slowdown:
      target = halfway || state == CameraState::Slowdown ? (speedupCameraOffsetX + current) / 2 : speedupCameraOffsetX;
      calculatedCamSlowDownOffsetX = camSlowDownOffsetX;
      // A slowdown that cuts a speed-up short falls back in proportion: at 0.5 of an offset of 1,
      // the default -1 becomes -0.5. The zero test guards the division.
      if (state == CameraState::SpeedUp && speedupCameraOffsetX != 0)
        calculatedCamSlowDownOffsetX *= current / speedupCameraOffsetX;
      ease = EaseType::easeOutQuad;
      break;
    default: break;
  }
  state = newState;
  cameraOffsetXTween->SetTarget(target, speedChangeTime, ease);
}

void FlyingGameCamera::SetSlowdown(float slowdownTime, float slowdownDuration) {
  camSlowDownDuration = slowdownDuration;
  SetSpeedMode(CameraState::Slowdown, slowdownTime);
}

void FlyingGameCamera::OnTweenComplete() {
  if (state == CameraState::Slowdown) {
    state = CameraState::SpeedupAfterSlowdown;
    cameraOffsetXTween->SetTarget(calculatedCamSlowDownOffsetX, camSlowDownDuration, EaseType::easeInOutSine);
  } else {
    // Normal means that no further leg is due; the offset may still stand at the speed-up value.
    state = CameraState::Normal;
  }
}

Vec3 FlyingGameCamera::ScreenToWorldPoint(Vec3 point) const { return gameCamera->ScreenToWorld(point); }

float FlyingGameCamera::GetScreenSide() const { return gameCamera->OrthographicSize() * gameCamera->Aspect(); }

float FlyingGameCamera::HalfHeight() const { return gameCamera->OrthographicSize(); }

std::pair<float, float> FlyingGameCamera::GetVisibleWidthMinMax() const {
  const float side = GetScreenSide();
  return {-side, side};
}

float FlyingGameCamera::RemapBasedOnAspect(float startValue, float endValue) const {
  return MathHelper::Remap(gameCamera->Aspect(), LOW_ASPECT, HIGH_ASPECT, startValue, endValue);
}
