#include "game/core/feedback/Swell.h"

#include "engine/base/maths/Math.h"
#include "engine/base/routines/Time.h"

namespace {

constexpr float SMOOTH_TIME = 0.02f;

}  // namespace

float Swell::Step(bool on, float speed, const Curve& curve) {
  animationTime = Math::Clamp01(animationTime + (on ? speed : -speed) * Time::Delta());
  const float target = on ? curve.Evaluate(animationTime) : 1 - curve.Evaluate(1 - animationTime);
  value = Math::SmoothDamp(value, target, velocity, SMOOTH_TIME);
  atRest = !on && animationTime == 0 && value == target && velocity == 0;
  return value;
}
