/*
 * Animates an object's scale in one of several ways, chosen by lerpState and stepped in OnUpdate.
 * The start methods set the state and its numbers; the inherited clocks then decide when the scale
 * moves. Pulses swing between startScale and endScale, a glide closes in on endScale, and the
 * curve modes add to the current scale. Prepare runs at creation and at each enabling, which
 * restarts the custom and curve modes.
 */
#include "game/core/animators/LerpScale.h"

#include "engine/base/maths/Random.h"

REGISTER(LerpScale)

namespace {

constexpr float TWINKLE_SCALE = 0.2f;
constexpr float CURVE_SMOOTHING = 0.02f;
constexpr float ARRIVED = 1e-5f;

}  // namespace

void LerpScale::StartLerp() {
  lerpState = LerpState::Lerp;
  // delayTime is left alone, so a delay that has not yet run out still holds back the first pulse.
  RewindPulse();
}

void LerpScale::StartLerp(float delay) {
  // Scale 0 hides the object until the delay ends and OnUpdate moves on to RandomScale.
  Object().SetLocalScale(0);
  BeginDelay(delay);
  RewindPulse();
  lerpState = LerpState::Delay;
}

void LerpScale::StartRandomScaleLerp() {
  lerpState = LerpState::RandomScale;
  RewindPulse();
}

void LerpScale::StartCustomLerp(const CustomLerp& lerp) {
  lerpState = lerp.state;
  pulsateSpeed = lerp.pulsateSpeed;
  lerpCount = lerp.pulsateCount;
  scaleIncrease = lerp.scaleIncrease;
  // Worked out again because scaleIncrease has just changed: a startScale of 1 with 0.05 gives
  // 1.05.
  endScale = startScale + scaleIncrease;
  BeginDelay(lerp.delay);
}

void LerpScale::SetCustomLerp(Vec3 start, Vec3 end, float delay) {
  delayTime = delay;
  startScale = start;
  endScale = end;
  lerpState = LerpState::CustomScale;
}

void LerpScale::EndLerp() {
  ForgetPulses();
  lerpState = LerpState::Neutral;
}

void LerpScale::OnLoaded() {
  if (FollowsCurve() && !animationCurvePrefab) throw BadContent("following a curve needs 'animationCurvePrefab'");
}

void LerpScale::OnCreate() {
  // The object's scale at creation becomes the resting scale, which pulses start from and return
  // to.
  startScale = Object().LocalScale();
  endScale = startScale + scaleIncrease;
  Prepare();
}

void LerpScale::Prepare() {
  if (lerpState == LerpState::CustomScale) {
    startScale = customStartScale;
    endScale = customEndScale;
    Object().SetLocalScale(startScale);
  }
  if (lerpState == LerpState::ScaleToCurve) {
    startScale = Vec3(0);
    Object().SetLocalScale(0);
    isComplete = false;
  }
  if (FollowsCurve()) {
    selectedCurve = animationCurvePrefab->GetCurveByType(curve);
    // OnDisable sets the object's scale to 1, which wipes out what the curve had added, so the
    // record of it must go back to 0 as well.
    delayTimer = animationTime = scale = scaleVelocity = 0;
  }
}

void LerpScale::OnUpdate() {
  switch (lerpState) {
    case LerpState::Neutral: break;
    case LerpState::Lerp:
      // Stays true once the delay is over, so from then on each frame steps the pulse.
      if (!StepDelay()) break;
      StepPulse(pulsateSpeed);
      ShowPulse();
      break;
    case LerpState::Delay:
      if (StepDelay()) StartRandomScaleLerp();
      break;
    case LerpState::RandomScale:
      // Picks the next far end as a pulse finishes, while the swing is back at its start. With
      // startScale 1 and scaleIncrease 0.05 it falls between -0.21 and 0.21.
      if (StepPulse(pulsateSpeed))
        endScale = (startScale + scaleIncrease) * Random::Range(-TWINKLE_SCALE, TWINKLE_SCALE);
      ShowPulse();
      break;
    case LerpState::CustomScale:
      if (StepDelay()) Glide();
      break;
    case LerpState::ScaleToCurve:
    case LerpState::LoopToCurve:
      if (StepDelay()) FollowCurve();
      break;
  }
}

void LerpScale::ShowPulse() {
  if (IsOutOfPulses()) {
    EndLerp();
  } else {
    Object().SetLocalScale(Math::Lerp(startScale, endScale, Swing()));
  }
}

void LerpScale::Glide() {
  Vec3 velocity(customSpeed);
  Object().SetLocalScale(Math::SmoothDamp(Object().LocalScale(), endScale, velocity, customSpeed));
  // Smoothing only creeps towards the target, so a tiny remaining distance counts as arrival.
  if (glm::distance(Object().LocalScale(), endScale) < ARRIVED) EndLerp();
}

// The curve rides on top of whatever scale others set.
void LerpScale::FollowCurve() {
  animationTime = Math::Clamp01(animationTime + Time::Delta() * animationSpeed);
  const float lastScale = scale;
  scale = Math::SmoothDamp(scale, selectedCurve.Evaluate(animationTime) * amplitude, scaleVelocity, CURVE_SMOOTHING);
  // Adds just the change since the last frame. If the curve's share goes from 0.10 to 0.14, the
  // object grows by 0.04 and changes made by others survive.
  Object().SetLocalScale(Object().LocalScale() + (scale - lastScale));
  if (animationTime < 1) return;
  if (lerpState == LerpState::LoopToCurve) {
    // Only the time restarts; scale and its velocity carry over, so the smoothing runs on across
    // the loop.
    animationTime = 0;
  } else if (!std::exchange(isComplete, true)) {
    onComplete.Raise();
  }
}
