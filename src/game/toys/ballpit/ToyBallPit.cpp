/*
 * Fills the pit with balls and moves the creature inside it by code, writing its position each
 * frame as an offset from the snap point. EquipedUpdate chooses between flying, waiting for a
 * requested jump and wading. Hops and touch jumps share DoJump, Fly and EndJump, and differ in
 * speed and in how hard the landing kicks the balls. BeginEquip shrinks the creature's collider,
 * so every way out has to reach EndRemove, which restores it.
 */
#include "game/toys/ballpit/ToyBallPit.h"

#include "engine/animation/Animator.h"
#include "engine/base/maths/Random.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/ballpit/BallPitBall.h"

REGISTER(ToyBallPit)

namespace {

constexpr int BALLS_PER_ROW = 8;
constexpr Vec3 FIRST_BALL{-1, 0, 0.6f};
constexpr Vec3 BALL_SPACING{0.3f, 0.6f, 0};
constexpr float KICK_REACH = 1;
constexpr float HOP_KICK_SHARE = 0.5f;

constexpr float GRAVITY = -9.81f;
constexpr float REST_AFTER_JUMP = 0.5f;
constexpr float RUSTLE_VOLUME = 0.8f;
constexpr float JUMP_VOLUME = 2;

float TimeToNextHop() { return Random::Range(1.f, 3.f); }

}  // namespace

void ToyBallPit::Init() {
  ToyBase::Init();
  StartRoutine(FillWithBalls());
}

Routine ToyBallPit::FillWithBalls() {
  // Fresh from its gift box, it has no walls to hold them yet.
  while (scaleInAnimInProgress) co_await NextFrame();
  for (int i = 0; i < ballCount; ++i) {
    // Rows fill from left to right and then upwards: ball 10 is in column 2 of row 1, at (-0.4,
    // 0.6, 0.6) from the pit.
    const Vec3 place = pit->Position() + FIRST_BALL + BALL_SPACING * Vec3(i % BALLS_PER_ROW, i / BALLS_PER_ROW, 0);
    balls.push_back(
        Instantiate<BallPitBall>(prefabBall, {.parent = RoomBase::Instance().GameParent(), .position = place}));
    balls.back()->SetPit(pit);
  }
}

void ToyBallPit::OnTouch(const SharedTouch& touch) {
  ToyBase::OnTouch(touch);
  if (!animal) return;
  if (IsEquipped() && !midair) animal->PlayAnimation(Anims().idle, true);
  // Asked for in midair, the jump waits until after the landing.
  triggerJump = true;
  equipedTimer = 0;
}

void ToyBallPit::BeginEquip(AnimalBehaviour& obj) {
  ToyBase::BeginEquip(obj);
  fullRadius = obj.sphereCollider->Radius();
  obj.sphereCollider->SetRadius(fullRadius * colliderScale);
  walkX = midairY = 0;
  midair = isLowJump = triggerJump = false;
}

void ToyBallPit::JumpEnded() {
  const float force = ballForce * (isLowJump ? HOP_KICK_SHARE : 1);
  // The random step passes over some balls, so landings differ. The kick's direction varies,
  // always upwards, but its strength does not.
  for (size_t i = 0; i < balls.size(); i += static_cast<size_t>(Random::Range(1, 3))) {
    if (balls[i]->DistanceFromPit() > KICK_REACH) continue;
    balls[i]->Kick(Math::Normalized(Vec3{Random::Range(-1.f, 1.f), Random::Range(0.5f, 1.f), 0}) * force);
  }
  PlaySoundAt(*this, AnimalSounds::AnimalInBallPit, {.volume = RUSTLE_VOLUME});
  if (animator) animator->Play("Splash");
}

void ToyBallPit::EndEquip() {
  ToyBase::EndEquip();
  PlayWalk();
  lowJumpDelay = TimeToNextHop();
}

void ToyBallPit::EquipedUpdate() {
  if (midair) {
    Fly();
  } else if (triggerJump) {
    // This runs down only while a jump is wanted, so even a touch long after a landing waits the
    // half second.
    jumpDelay -= Time::Delta();
    if (jumpDelay <= 0) DoJump(jumpVelocity);
  } else {
    Wade();
  }
  const float reach = animal->DoesMaskExist() ? maskedWalkDistance : normalWalkDistance;
  animal->Object().SetPosition(SnapPoint().Position() + Vec3(reach * walkX, midairY, 0));
  animal->Object().SetAngle(0);

  equipedTimer += Time::Delta();
  // Time that runs out in midair waits for the landing.
  if (equipedTimer >= timeInToy && !midair) BeginRemove();
}

void ToyBallPit::Wade() {
  lowJumpDelay -= Time::Delta();
  if (lowJumpDelay > 0) return Walk();
  DoJump(lowJumpVelocity);
  isLowJump = true;
  lowJumpDelay = TimeToNextHop();
}

void ToyBallPit::Walk() {
  walkX += Time::Delta() * walkDir;
  // Multiplying by the direction lets one test serve both sides: -1.02 going left gives 1.02. A
  // crossing takes 2 seconds.
  if (walkX * walkDir < 1) return;
  walkX = walkDir;
  walkDir = -walkDir;
  PlayWalk();
  PlaySoundAt(*this, MainRoomToysSounds::BallPitWalk, {.volume = RUSTLE_VOLUME});
}

void ToyBallPit::PlayWalk() {
  const Direction direction = walkDir > 0 ? Direction::Right : Direction::Left;
  animal->PlayAnimation(Anims().walkDirectional.GetDirectionAnimation(direction), true);
}

void ToyBallPit::DoJump(float speed) {
  velocity = speed;
  midair = true;
  triggerJump = false;
  animal->PlayAnimation(Anims().inTheAir, true);
  PlaySoundAt(*this, AnimalSounds::AnimalJump, {.volume = JUMP_VOLUME});
  PlaySoundAt(*this, MainRoomToysSounds::BallPitWalk, {.volume = RUSTLE_VOLUME});
}

void ToyBallPit::Fly() {
  midairY += velocity * Time::Delta();
  velocity += GRAVITY * Time::Delta();
  // Asking for a fall as well keeps a frame of no length from ending the jump at its start.
  if (midairY <= 0 && velocity < 0) EndJump();
}

void ToyBallPit::EndJump() {
  midairY = 0;
  midair = false;
  jumpDelay = REST_AFTER_JUMP;
  // JumpEnded reads `isLowJump`, so the flag is cleared only afterwards.
  JumpEnded();
  PlayWalk();
  isLowJump = false;
}

void ToyBallPit::EndRemove() {
  if (animal) animal->sphereCollider->SetRadius(fullRadius);
  jumpDelay = REST_AFTER_JUMP;
  ToyBase::EndRemove();
}
