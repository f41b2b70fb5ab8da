/*
 * Draws all its values from one 64-bit generator, so the seed and the order of calls decide each
 * result.
 */
#include "engine/base/maths/Random.h"

// SplitMix64.
uint64_t RandomStream::Bits() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

double RandomStream::Fraction() { return static_cast<double>(Bits() >> 11) * 0x1p-53; }

float RandomStream::Range(float from, float to) { return static_cast<float>(from + (double{to} - from) * Fraction()); }

int RandomStream::Range(int from, int to) {
  // Doubles keep the span from overflowing. The cast drops the fraction towards zero, so 5 to 2
  // gives 5, 4 or 3.
  return static_cast<int>(from + static_cast<int64_t>((static_cast<double>(to) - from) * Fraction()));
}

Vec2 RandomStream::InsideUnitCircle() {
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  const float radius = std::sqrt(Range(0.f, 1.f));
  return Math::Direction(Range(0.f, 360.f)) * radius;
}

Vec3 RandomStream::InsideUnitSphere() {
  const float radius = std::cbrt(Range(0.f, 1.f));
  return OnUnitSphere() * radius;
}

Vec3 RandomStream::OnUnitSphere() {
  const float z = Range(-1.f, 1.f);
  return {Math::Direction(Range(0.f, 360.f)) * std::sqrt(1 - z * z), z};
}

RandomStream& Random::Stream() {
  static constinit RandomStream stream;
  return stream;
}
