/*
 * Counts down to a new random speed, turns at either end, then faces and moves the ship.
 */
#include "game/rooms/scenery/ShipMover.h"

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"

REGISTER(ShipMover)

namespace {

constexpr float STEPS_PER_SECOND = 60;

}  // namespace

void ShipMover::OnUpdate() {
  if (timeUntilSwitch > 0) timeUntilSwitch -= Time::Delta();
  // A timer that runs out in sight waits here until the ship is out of view.
  if (timeUntilSwitch <= 0 && canSwapDirection) {
    if (!switchSpeedAfterTime.empty()) timeUntilSwitch = Random::Pick(switchSpeedAfterTime);
    if (!speeds.empty()) currentSpeed = Random::Pick(speeds);
  }

  Vec3 position = Object().LocalPosition();
  // Turns only when heading outwards, so a ship already beyond an end can sail back.
  if ((position.x >= maxX && currentSpeed > 0) || (position.x <= minX && currentSpeed < 0)) currentSpeed *= -1;
  FaceForward();
  // A speed of 0.02 makes 1.2 units a second.
  position.x += currentSpeed * STEPS_PER_SECOND * Time::Delta();
  Object().SetLocalPosition(position);
}

void ShipMover::FaceForward() {
  const Vec3 scale = Object().LocalScale();
  if (scale.x * currentSpeed > 0) Object().SetLocalScale({-scale.x, scale.y, scale.z});
}
