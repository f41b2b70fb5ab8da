/*
 * Turns linear progress into the share of a change that is done, with pure functions that keep no
 * state. Eased clamps its input first, and the curves rely on that: outside 0 to 1, a root or a
 * fractional power could meet a negative number. Out and InOut derive the other two forms of a
 * family by mirroring it through a function pointer, while the eases that return to 0 walk a table
 * of turning points.
 */
#include "engine/animation/Ease.h"

#include <span>

#include "engine/base/maths/Math.h"

namespace {

constexpr float OVERSHOOT = 1.70158f;

// Each family is written once, as its "in" form.
template <int EXPONENT>
float Power(float t) {
  // Both branches are instantiated whatever EXPONENT is, so std::max lets Power<1> name itself and
  // ends the template recursion there.
  return t * (EXPONENT > 1 ? Power<std::max(EXPONENT - 1, 1)>(t) : 1);
}
float Sine(float t) { return 1 - std::cos(t * Math::PI / 2); }
// At 0 this is 2^-10, about 0.001, so Out(Expo) gives about 0.999 at 1.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float BackBy(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return BackBy(t, OVERSHOOT); }
// InOut halves the height, so the overshoot is larger here: a dip of about 0.2 becomes 0.1, the
// same as in Back.
float WideBack(float t) { return BackBy(t, OVERSHOOT * 1.525f); }

float Elastic(float t) {
  constexpr float PERIOD = 0.3f;
  // The ends are returned as they are, because Expo is not 0 at 0.
  return t <= 0 || t >= 1 ? t : -Expo(t) * std::sin((t - 1 - PERIOD / 4) * 2 * Math::PI / PERIOD);
}

float Bounce(float t) {
  const float time = (1 - t) * 2.75f;
  // An arc is 0 at the root of its height on either side of its peak, so neighbours meet at 0: the
  // one at 1.5 with height 1/4 spans 1 to 2.
  const auto arc = [time](float peakTime, float height) { return height - (time - peakTime) * (time - peakTime); };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 1.f / 4);
  return time < 2.5f ? arc(2.25f, 1.f / 16) : arc(2.625f, 1.f / 64);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With Power<2>, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Spring(float t) {
  return (std::sin(Math::PI * t * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

constexpr Vec2 SHAKE[] = {{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};
constexpr Vec2 PUNCH[] = {{0, 0},
                          {0.112586f, 0.9976035f},
                          {0.3120486f, -0.1720615f},
                          {0.4316337f, 0.07030682f},
                          {0.5524869f, -0.03141804f},
                          {0.6549395f, 0.003909959f},
                          {0.770987f, -0.009817753f},
                          {0.8838775f, 0.001939224f},
                          {1, 0}};

// The span is a local copy that sheds points until its second one is at or past t, and two are
// kept for from and to. In SHAKE, 0.5 lies midway between the points at 0.25 and 0.75.
float Swing(std::span<const Vec2> turningPoints, float t) {
  while (turningPoints.size() > 2 && t > turningPoints[1].x) turningPoints = turningPoints.subspan(1);
  const Vec2 from = turningPoints[0], to = turningPoints[1];
  return Math::SmoothStep(from.y, to.y, Math::InverseLerp(from.x, to.x, t));
}

}  // namespace

float Eased(EaseType ease, float progress) {
  using enum EaseType;
  const float t = Math::Clamp01(progress);
  switch (ease) {
    case easeInQuad: return Power<2>(t);
    case easeOutQuad: return Out(Power<2>, t);
    case easeInOutQuad: return InOut(Power<2>, t);
    case easeInCubic: return Power<3>(t);
    case easeOutCubic: return Out(Power<3>, t);
    case easeInOutCubic: return InOut(Power<3>, t);
    case easeInQuart: return Power<4>(t);
    case easeOutQuart: return Out(Power<4>, t);
    case easeInOutQuart: return InOut(Power<4>, t);
    case easeInQuint: return Power<5>(t);
    case easeOutQuint: return Out(Power<5>, t);
    case easeInOutQuint: return InOut(Power<5>, t);
    case easeInSine: return Sine(t);
    case easeOutSine: return Out(Sine, t);
    case easeInOutSine: return InOut(Sine, t);
    case easeInExpo: return Expo(t);
    case easeOutExpo: return Out(Expo, t);
    case easeInOutExpo: return InOut(Expo, t);
    case easeInCirc: return Circ(t);
    case easeOutCirc: return Out(Circ, t);
    case easeInOutCirc: return InOut(Circ, t);
    case easeInBounce: return Bounce(t);
    case easeOutBounce: return Out(Bounce, t);
    case easeInOutBounce: return InOut(Bounce, t);
    case easeInBack: return Back(t);
    case easeOutBack: return Out(Back, t);
    case easeInOutBack: return InOut(WideBack, t);
    case easeInElastic: return Elastic(t);
    case easeOutElastic: return Out(Elastic, t);
    case easeInOutElastic: return InOut(Elastic, t);
    case easeSpring: return Spring(t);
    case easeShake: return Swing(SHAKE, t);
    case punch: return Swing(PUNCH, t);
    default: return t;
  }
}
