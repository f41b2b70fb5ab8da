#include "game/minigames/jumper/scenery/JumperProps.h"

#include "engine/base/routines/Time.h"

REGISTER(JumperCoinV2)
REGISTER(JumperRocket)

namespace {

constexpr double COIN_TURN_SPEED = 4;  // Radians a second.

}  // namespace

void JumperCoinV2::OnUpdate() { Object().SetLocalScale({std::sin(COIN_TURN_SPEED * Time::Now()), 1, 1}); }

void JumperRocket::OnUpdate() { Object().SetLocalPosition(Object().LocalPosition() + speed * Time::Delta()); }
