/*
 * Moves a time between 0 and 1 up or down, reads the curve there and smooths the result.
 */
#include "game/core/feedback/Swell.h"

#include "engine/base/maths/Math.h"
#include "engine/base/routines/Time.h"

namespace {

constexpr float SMOOTH_TIME = 0.02f;

}  // namespace

float Swell::Step(bool on, float speed, const Curve& curve, bool playOut) {
  // Let go at time 0.3, the flag set while it was on keeps the swell rising; at 1 it drops and the
  // fall begins.
  risingToTop = playOut && (on || risingToTop) && animationTime < 1;
  const bool up = on || risingToTop;
  animationTime = Math::Clamp01(animationTime + (up ? speed : -speed) * Time::Delta());
  // Falling reads the curve turned about: at time 0.75 the target is 1 - curve(0.25).
  const float target = up ? curve.Evaluate(animationTime) : 1 - curve.Evaluate(1 - animationTime);
  value = Math::SmoothDamp(value, target, velocity, SMOOTH_TIME);
  atRest = !up && animationTime == 0 && value == target && velocity == 0;
  return value;
}
