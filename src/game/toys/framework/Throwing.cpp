#include "game/toys/framework/Throwing.h"

#include "engine/physics/3d/Rigidbody.h"

namespace {

// Its speed is this many times its distance from the finger.
constexpr float FOLLOW_RATE = 20;

}  // namespace

void Throwing::SteerTowards(Rigidbody& body, Vec2 target) {
  body.SetUseGravity(false);
  body.SetVelocity(Vec3((target - Vec2(body.Position())) * FOLLOW_RATE, 0));
}

void Throwing::LetGo(Rigidbody& body, float maxSpeed) {
  body.SetUseGravity(true);
  body.SetVelocity(Math::ClampLength(body.Velocity(), maxSpeed));
}
