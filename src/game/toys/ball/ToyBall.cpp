/*
 * Steers the ball after the finger while it is held, throws it on release and keeps it inside the
 * room either way. A touch sets `dragging`; the frame update notices when that touch has concluded
 * and lets go, while the physics step does the moving. The collision callbacks stand aside while
 * the ball is held. Each physics step ends by recording `lastZ`, the depth that contact with the
 * floor restores.
 */
#include "game/toys/ball/ToyBall.h"

#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/Throwing.h"

REGISTER(ToyBall)

namespace {

constexpr float INTEREST_TIME = 5;
constexpr float BEACH_POOL_LEFT_BOUND = 27.8f;
constexpr float NEAREST_Z = -6;
constexpr float FURTHEST_Z = 1;
// A hit at this speed is heard in full.
constexpr float LOUD_SPEED = 15;
constexpr float KICK_LIFT = 0.5f;
// Of its speed along the room, what it keeps as it comes back off an end.
constexpr float END_BOUNCE = 0.4f;

}  // namespace

void ToyBall::Init() {
  UnlockableItem::Init();
  home = Object().Position().x;
  // Both ends start at `home`, so the first step away from it makes WithinTheEnds ask the room for
  // the real range.
  room = Vec2(home);
}

void ToyBall::OnTouch(const SharedTouch& touch) {
  UnlockableItem::OnTouch(touch);
  dragging = true;
  interestTimer = INTEREST_TIME;
  sphereCollider->SetMaterial({});
  PlaySoundAt(*this, MainRoomToysSounds::SqueakyToy, {.volume = 0.5f});
}

void ToyBall::OnUpdate() {
  if (!dragging) {
    // The countdown stands still during a drag, so the full 5 seconds begin at the release.
    interestTimer = std::max(interestTimer - Time::Delta(), 0.f);
  } else if (!TouchConcluded()) {
    RoomBase::Instance().CameraMovement().PanAtScreenEdge(activeTouch->screenPos.x);
  } else {
    OnTouchEnd();
    dragging = false;
    sphereCollider->SetMaterial(pMat);
    Throwing::LetGo(*rb, maxThrowVelocity);
  }
}

void ToyBall::OnFixedUpdate() {
  const Vec3 position = rb->Position();
  if (dragging) {
    const Vec3 wanted = activeTouch->pos;
    Throwing::SteerTowards(*rb, ClampPositionNearPool({WithinTheEnds(wanted.x), wanted.y, wanted.z}));
  } else if (const Vec3 allowed = WithinReach(position); allowed != position) {
    rb->SetPosition(allowed);
    // It comes back off the end as off a wall, rather than pressing on against it.
    if (allowed.x != position.x) {
      const Vec3 velocity = rb->Velocity();
      // Flying out at 10 it comes back at 4; height and depth speeds stay.
      rb->SetVelocity({-velocity.x * END_BOUNCE, velocity.y, velocity.z});
    }
  }
  // Read afresh, so that a correction made above is included.
  lastZ = rb->Position().z;
}

Vec3 ToyBall::WithinReach(Vec3 position) {
  const float z = Math::Clamp(position.z, NEAREST_Z, FURTHEST_Z);
  // A changed depth means another floor height. The ball is lifted to rest on it if need be, but
  // never lowered.
  if (z != position.z) position.y = std::max(position.y, RoomBase::GetYFromZ(z) + sphereCollider->Radius());
  // A present's ball is carried out of its box by the show, and rolls only once that is over.
  const float x = rb->IsKinematic() ? position.x : WithinTheEnds(position.x);
  return ClampPositionNearPool({x, position.y, z});
}

float ToyBall::WithinTheEnds(float x) {
  if (x < room.x || x > room.y) room = RoomBase::Instance().RollingRoom(Object(), home);
  return Math::Clamp(x, room.x, room.y);
}

Vec3 ToyBall::ClampPositionNearPool(Vec3 position) {
  if (RoomBase::Instance().RoomID() == RoomID::Second) position.x = std::min(position.x, BEACH_POOL_LEFT_BOUND);
  return position;
}

void ToyBall::OnCollisionEnter(const Collision& collision) {
  if (dragging) return;
  PlaySoundAt(*this, MainRoomToysSounds::BallHit, {.volume = glm::length(collision.relativeVelocity) / LOUD_SPEED});
  // The first contact must hold the depth too, not just those that follow.
  OnCollisionStay(collision);
  const Ref<AnimalBehaviour> player = collision.other.GetComponent<AnimalBehaviour>();
  if (!player) return;
  player->AnimalCollision();
  // Against a level normal this pushes outwards and half as much upwards.
  if (player->interestedInBall) rb->AddForce((collision.normal + Math::UP * KICK_LIFT) * impulse, ForceMode::Impulse);
}

void ToyBall::OnCollisionStay(const Collision& collision) {
  if (!dragging && collision.other.Object().HasTag(COL_BOTTOM_TAG)) KeepDepth();
}

void ToyBall::KeepDepth() {
  rb->SetVelocity(Vec3(Vec2(rb->Velocity()), 0));
  if (rb->Position().z != lastZ) rb->SetPosition(Vec3(Vec2(rb->Position()), lastZ));
}
