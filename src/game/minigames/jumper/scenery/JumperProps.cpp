/*
 * Animates two props frame by frame: the coin by a sine on its width, the rocket by its speed.
 */
#include "game/minigames/jumper/scenery/JumperProps.h"

#include <cmath>

#include "engine/base/routines/Time.h"

REGISTER(JumperCoinV2)
REGISTER(JumperRocket)

namespace {

constexpr double COIN_TURN_SPEED = 4;  // Radians a second.

}  // namespace

void JumperCoinV2::OnUpdate() { Object().SetLocalScale({std::sin(COIN_TURN_SPEED * Time::Now()), 1, 1}); }

void JumperRocket::OnUpdate() {
  const Vec3 place = Object().LocalPosition() + speed * Time::Delta();
  Object().SetLocalPosition(place);
  // The last test lets only an outward flight turn. Without it, a rocket still past the limit in
  // the next frame would turn back outwards.
  if (turnsAt <= 0 || std::abs(place.x) < turnsAt || (place.x > 0) != (speed.x > 0)) return;
  speed.x = -speed.x;
  const Vec3 scale = Object().LocalScale();
  Object().SetLocalScale({-scale.x, scale.y, scale.z});
}
