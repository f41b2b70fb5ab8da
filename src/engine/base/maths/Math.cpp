/*
 * Scalar, angle and vector helpers, nearly all of them pure functions of their arguments. Damping
 * is the exception: it takes the step length from Time, so a value is to be damped once per frame
 * or fixed step, with the same velocity variable passed each time. Float and vector overloads
 * share one template, since glm's length, distance and dot take plain floats too.
 */
#include "engine/base/maths/Math.h"

#include "engine/base/routines/Time.h"

namespace Math {
namespace {

constexpr float NO_LENGTH = 1e-5f;

template <class V>
V Shortened(V vector, float maxLength) {
  const float length = glm::length(vector);
  // The test against 0 matters for a negative maxLength, where a zero vector would otherwise
  // divide by zero.
  return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

template <class V>
V Toward(V current, V target, float maxStep) {
  return glm::distance(current, target) <= maxStep ? target : current + Shortened(target - current, maxStep);
}

template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed) {
  constexpr float SHORTEST_TIME = 1e-4f;
  const float delta = Time::Delta();
  // While time stands still the velocity is left alone, so the motion picks up where it was.
  if (delta <= 0) return current;
  // At rest on its target it stays there, as the steps below would find with an exponential; many values spend most
  // frames so. Adding 0 gives what they give to the bit, a negative zero turned positive.
  if (current - target == V(0) && velocity == V(0)) return current + V(0);
  // A smoothTime of 0 would divide by zero below, and make NaN of 0 times an infinite maxSpeed.
  smoothTime = std::max(smoothTime, SHORTEST_TIME);
  const float omega = 2 / smoothTime;
  const float decay = std::exp(-omega * delta);
  // Speed is limited by shortening the pull, not the velocity: with maxSpeed 10 and smoothTime 0.5
  // the spring acts as if its target were at most 5 away.
  const V offset = Shortened(current - target, maxSpeed * smoothTime);
  const V drift = (velocity + omega * offset) * delta;
  const V next = current - offset + (offset + drift) * decay;
  velocity = (velocity - omega * drift) * decay;
  // A positive dot product means that the step went past the target, so it ends there at rest.
  if (glm::dot(target - current, next - target) <= 0) return next;
  velocity = V(0);
  return target;
}

float WrapAngle(float radians) {
  constexpr float ROUNDING_NOISE = 1e-3f;
  const float angle = Repeat(radians * RAD_TO_DEG, 360);
  // A hair below zero, such as -0.0001 degrees, wraps to 359.9999 and is reported as 0.
  return angle > 360 - ROUNDING_NOISE ? 0 : angle;
}

}  // namespace

float SmoothStep(float from, float to, float t) { return Lerp(from, to, glm::smoothstep(0.f, 1.f, t)); }

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger value, so 1000 matches 1000.0005, but 0 does not
  // match 1e-20.
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Round(float value) { return std::nearbyint(value); }

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // The limits are compared as doubles, one beyond each end, so 2147483647.5 still truncates to
  // the highest int. NaN fails both tests.
  return value > Limits::min() - 1.0 && value < Limits::max() + 1.0 ? static_cast<int>(value) : Limits::min();
}
int RoundToInt(float value) { return ToInt(Round(value)); }
int FloorToInt(float value) { return ToInt(std::floor(value)); }
int CeilToInt(float value) { return ToInt(std::ceil(value)); }

float Repeat(float value, float length) {
  // For -30 and 360 the floor is -1, which gives 330. The clamp catches rounding past either end;
  // `length` itself can come out.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxStep) { return Toward(current, target, maxStep); }
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return Toward(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return Toward(current, target, maxStep); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, maxSpeed);
}
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, maxSpeed);
}
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, maxSpeed);
}
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
  // Heads for the nearest equal of the target and does not wrap: from 350 towards 10 it runs up to
  // 370.
  return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed);
}

Vec2 Normalized(Vec2 vector) { return glm::length(vector) > NO_LENGTH ? glm::normalize(vector) : Vec2(0); }
Vec3 Normalized(Vec3 vector) { return glm::length(vector) > NO_LENGTH ? glm::normalize(vector) : Vec3(0); }
Vec3 ClampLength(Vec3 vector, float maxLength) { return Shortened(vector, maxLength); }
float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * RAD_TO_DEG; }
Vec2 Direction(float angle) { return {std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD)}; }

Quat Euler(Vec3 angles) {
  const Quat roll = glm::angleAxis(angles.z * DEG_TO_RAD, FORWARD);
  if (angles.x == 0 && angles.y == 0) return roll;
  return glm::angleAxis(angles.y * DEG_TO_RAD, UP) * glm::angleAxis(angles.x * DEG_TO_RAD, RIGHT) * roll;
}

Vec3 EulerAngles(Quat rotation) {
  constexpr float STRAIGHT_UP = 0.999999f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinPitch = Clamp(-m[2][1], -1, 1);
  const float pitch = WrapAngle(std::asin(sinPitch));
  // Looking straight up or down, y and z turn about the same line and only their combination can
  // be told. It all goes to y: angles of 90, 30, 10 come back as 90, 20, 0.
  if (std::abs(sinPitch) > STRAIGHT_UP) return {pitch, WrapAngle(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, WrapAngle(std::atan2(m[2][0], m[2][2])), WrapAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float angle, Vec3 axis) {
  return glm::length(axis) > NO_LENGTH ? glm::angleAxis(angle * DEG_TO_RAD, glm::normalize(axis)) : NO_ROTATION;
}
Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }

}  // namespace Math
