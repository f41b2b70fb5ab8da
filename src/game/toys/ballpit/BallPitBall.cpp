/*
 * Brings a stray ball back by dropping it in from above the pit. The update hook pauses once the
 * body lies still near the pit; SetPit or a stir of the body resumes it.
 */
#include "game/toys/ballpit/BallPitBall.h"

#include "engine/base/maths/Random.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(BallPitBall)

namespace {

constexpr float RETURN_TIME = 3;
constexpr float RETURN_DISTANCE = 2;
constexpr Vec3 RETURN_OFFSET{0, 1, 0.75f};
constexpr float RETURN_SPREAD = 0.3f;

}  // namespace

void BallPitBall::SetPit(Ref<GameObject> value) {
  pit = value;
  ResumeHook(FrameHook::Update);
}

float BallPitBall::DistanceFromPit() const { return glm::distance(Object().Position(), pit->Position()); }

void BallPitBall::Kick(Vec3 impulse) { rb->AddForce(impulse, ForceMode::Impulse); }

void BallPitBall::OnLoaded() {
  if (&rb->Object() != &Object()) throw BadContent("a BallPitBall's body must be on its own object, to hear it stir");
}

void BallPitBall::OnStart() {
  mr->SetSprite(Random::Pick(mats));
  returnTimer = RETURN_TIME;
}

void BallPitBall::OnUpdate() {
  if (!pit) return;
  if (DistanceFromPit() <= RETURN_DISTANCE) {
    if (rb->LiesStill()) PauseHook(FrameHook::Update);
    return;
  }
  // Time outside adds up: 2 seconds now and 1 on a later trip make the 3.
  returnTimer -= Time::Delta();
  if (returnTimer > 0) return;
  returnTimer = RETURN_TIME;
  rb->SetPosition(pit->Position() + RETURN_OFFSET + Math::RIGHT * Random::Range(-RETURN_SPREAD, RETURN_SPREAD));
  // Otherwise it would keep the speed it had outside.
  rb->SetVelocity(Vec3(0));
}
