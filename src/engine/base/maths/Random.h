#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/maths/Math.h"

// A seeded sequence of chance, the same on every machine. Looks that do not matter to the game, such as particles,
// keep a stream of their own.
class RandomStream {
 public:
  explicit constexpr RandomStream(uint64_t seed = 0) : state(seed) {}

  uint64_t Bits();
  // 0 up to but not including 1.
  double Fraction();
  // Both ends included, in either order.
  float Range(float from, float to);
  // Never `to`, unless it equals `from`.
  int Range(int from, int to);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  uint64_t state;
};

// The game's own stream.
namespace Random {

RandomStream& Stream();
inline void Seed(uint64_t seed) { Stream() = RandomStream(seed); }

inline float Range(float from, float to) { return Stream().Range(from, to); }
inline int Range(int from, int to) { return Stream().Range(from, to); }
inline float Value() { return Range(0.f, 1.f); }
inline bool Chance(float probability) { return Stream().Fraction() < probability; }

// Throws for an empty list.
template <class List>
decltype(auto) Pick(List& list) {
  return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
}

template <class List>
void Shuffle(List& list) {
  for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
}

}  // namespace Random
