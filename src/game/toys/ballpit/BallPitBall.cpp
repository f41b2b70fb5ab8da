#include "game/toys/ballpit/BallPitBall.h"

#include "engine/base/maths/Random.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(BallPitBall)

namespace {

constexpr float RETURN_TIME = 3;
constexpr float RETURN_DISTANCE = 2;
constexpr Vec3 RETURN_OFFSET{0, 1, 0.75f};
constexpr float RETURN_SPREAD = 0.3f;

}  // namespace

float BallPitBall::DistanceFromPit() const { return glm::distance(Object().Position(), pit->Position()); }

void BallPitBall::Kick(Vec3 impulse) { rb->AddForce(impulse, ForceMode::Impulse); }

void BallPitBall::OnStart() {
  mr->SetSprite(Random::Pick(mats));
  returnTimer = RETURN_TIME;
}

void BallPitBall::OnUpdate() {
  if (!pit || DistanceFromPit() <= RETURN_DISTANCE) return;
  returnTimer -= Time::Delta();
  if (returnTimer > 0) return;
  returnTimer = RETURN_TIME;
  rb->SetPosition(pit->Position() + RETURN_OFFSET + Math::RIGHT * Random::Range(-RETURN_SPREAD, RETURN_SPREAD));
  rb->SetVelocity(Vec3(0));
}
