#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// x points right, y up and z away from the viewer. Angles are in degrees; a positive turn about z is anticlockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// x and y are the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return FromMinMax(center - size * 0.5f, center + size * 0.5f); }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
  }
  bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
  Vec3 min{0}, max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

namespace Math {

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;
constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr Vec3 RIGHT{1, 0, 0}, UP{0, 1, 0}, FORWARD{0, 0, 1};
constexpr Quat NO_ROTATION{1, 0, 0, 0};

// Unlike std::clamp, harmless when the limits are crossed.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
  requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);

bool Approximately(float a, float b);
// Halves go to the even neighbour.
float Round(float value);
// These give the lowest int for what no int can hold.
int ToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to the other, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

// One frame of a critically damped spring, which never overshoots. The caller keeps velocity between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = INFINITE);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed = INFINITE);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed = INFINITE);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = INFINITE);

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
// The angle from the x axis, -180..180.
float AngleOf(Vec2 direction);
Vec2 Direction(float angle);

// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
Quat Slerp(Quat from, Quat to, float t);

}  // namespace Math
