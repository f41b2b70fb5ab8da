/*
 * Moves a pivot evenly between 0.03 below and 0.03 above its origin, from the bottom, in cycles of
 * two seconds.
 */
#include "game/toys/floats/Bobbing.h"

#include "engine/base/routines/Time.h"

namespace {

constexpr Vec3 PIVOT_IDLE_POSITION{0, 0.03f, 0};

}  // namespace

float Bobbing::PlayIdleFloatingAnimation(GameObject& pivot) {
  const float height = Math::Lerp(-1, 1, Math::PingPong(idleInterpolation, 1));
  pivot.SetLocalPosition(PIVOT_IDLE_POSITION * height);
  idleInterpolation += Time::Delta();
  return height;
}
