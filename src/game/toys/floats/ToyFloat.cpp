/*
 * Runs a ring that is a physics body. OnTouch begins a drag, OnFixedUpdate steers the body after
 * the finger, and OnDragEnd lets it fly, when the touch ends or the ring bumps into another toy.
 * Afloat and not held, it bobs and drifts. From EndEquip to BeginRemove the rider is kept in place
 * by its follow component, while UpdateCheer picks its animation by the body's speed.
 */
#include "game/toys/floats/ToyFloat.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/motion/FollowObject.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/Throwing.h"
#include "game/toys/pool/BeachPoolParticlesManager.h"

REGISTER(ToyFloat)

namespace {

// A ring rests with its middle 0.65 above the floor under the water, at whatever depth it floats, and lies on the water
// while it is less than this above that floor; thrown, it is in the air.
constexpr float ON_WATER_BELOW = 1.28f;
constexpr float MAX_THROW_SPEED = 12;
constexpr float DRIFT_ACCELERATION = 0.3f;

constexpr float RANDOM_ANIM_VELOCITY_THRESHOLD = 0.25f;
constexpr float MIN_CHEER_TIME = 1;
constexpr float MIN_LEAP = 2;
constexpr float MAX_LEAP = 4;
constexpr float LEAP_RIGHT_CHANCE = 1.f / 3;

constexpr float SQUASH_ANIM_DURATION = 0.08f;
constexpr float SQUASH_ANIM_DEFAULT_SCALE = 0.07f;
constexpr float SQUASH_PER_SPEED = 0.01f;
constexpr float VOLUME_PER_SQUASH = 10;
constexpr float LIFT_VOLUME = 0.5f;
constexpr float SPLASH_VOLUME = 0.85f;

}  // namespace

bool ToyFloat::IsGrounded() const {
  const Vec3 at = Object().Position();
  return at.y - RoomBase::GetYFromZ(at.z) < ON_WATER_BELOW;
}

void ToyFloat::OnTouch(const SharedTouch& touch) {
  ToyBase::OnTouch(touch);
  isDragging = true;
  // Filled up already, so that the rider can cheer as soon as the ring moves.
  randomAnimTimer = MIN_CHEER_TIME;
  rb->SetVelocity(Vec3(0));
  // The floater material is off while the ring is held; OnDragEnd puts it back.
  toyCollider->SetMaterial({});
  PlaySoundAt(*this, SecondRoomToysSounds::BathSplashOut, {.volume = LIFT_VOLUME});
}

void ToyFloat::OnFixedUpdate() {
  // A swimmer that is being carried to the ring would shove it away.
  for (const Ref<AnimalBehaviour>& other : RoomBase::Instance().AnimalsManager().Animals()) {
    // The rider is passed over, because the call below would turn its collisions with the ring on
    // again, which BeginEquip has turned off.
    if (!other || other == animal) continue;
    // Set for each creature in each physics step, so the collisions come back by themselves once
    // it is no longer dragged.
    Physics::IgnoreCollision(*other->sphereCollider, *toyCollider, other->State() == AnimalState::Dragging);
  }
  if (isDragging && activeTouch) Throwing::SteerTowards(*rb, activeTouch->pos);
}

void ToyFloat::OnUpdate() {
  UpdateToy();
  if (IsEquipped()) UpdateCheer();

  const bool isAfloat = !isDragging && IsGrounded();
  shadowRenderer->SetEnabled(isAfloat);
  poolParticles->UpdateParticles(isAfloat);
  if (isAfloat) Drift();
  if (!isDragging) return;
  if (!activeTouch || TouchConcluded()) return OnDragEnd();
  RoomBase::Instance().CameraMovement().PanAtScreenEdge(activeTouch->screenPos.x);
}

void ToyFloat::UpdateCheer() {
  randomAnimTimer += Time::Delta();
  const Vec3 speed = glm::abs(rb->Velocity());
  const bool isMoving = std::max(speed.x, speed.y) > RANDOM_ANIM_VELOCITY_THRESHOLD;
  // Changes only between calm and cheering, and at least a second after the last change, so a
  // speed that wavers about the threshold does not make the rider flicker.
  if (randomAnimTimer < MIN_CHEER_TIME || isMoving == isAnimalPlayingRandomAnim) return;
  isAnimalPlayingRandomAnim = isMoving;
  randomAnimTimer = 0;
  if (isMoving) {
    std::vector<SpineAni> cheers = animal->animList->FloatAnimations();
    // `cheers` is a copy, so the creature's own list stays whole. That list must not be empty, as
    // there would be nothing to erase, and needs a second entry to leave anything to choose from.
    cheers.erase(cheers.begin());  // The calm one.
    animal->PlayRandomAnimation(cheers);
  } else {
    animal->PlayAnimation(Anims().floatIdle01, true);
  }
}

void ToyFloat::Drift() {
  // The height runs from -1 to 1, so the push goes left and right in turn and roughly cancels out
  // over a cycle. At the top, a frame of 0.02 seconds adds 0.006 to the speed.
  const float push = bobbing.PlayIdleFloatingAnimation(*pivot) * DRIFT_ACCELERATION * Time::Delta();
  rb->AddForce(Math::RIGHT * push, ForceMode::VelocityChange);
}

void ToyFloat::OnDragEnd() {
  OnTouchEnd();
  isDragging = false;
  toyCollider->SetMaterial(floaterMaterial);
  Throwing::LetGo(*rb, MAX_THROW_SPEED);
}

void ToyFloat::OnCollisionEnter(const Collision& collision) {
  const GameObject& other = collision.other.Object();
  if (isDragging) {
    // Another toy knocks the ring out of the finger's hold. Whatever else it hits while held has
    // no effect here: no squash, no splash, and no creature gets in.
    if (other.HasTag(TOY_TAG)) OnDragEnd();
    return;
  }
  ToyBase::OnCollisionEnter(collision);
  const bool hitsWater = other.HasTag(COL_BOTTOM_TAG);
  if (hitsWater || other.HasTag(FOREGROUND_TAG)) {
    // A hit at speed 10 gives 0.1: the ring goes 1.1 wide and 0.9 high, and the sound is at its
    // full volume of 1.
    PlaySquashAnimation(glm::length(collision.relativeVelocity) * SQUASH_PER_SPEED);
  }
  if (hitsWater) PlaySoundAt(*this, SecondRoomToysSounds::BathSplashIn, {.volume = SPLASH_VOLUME});
  if (const Ref<AnimalBehaviour> bumped = other.GetComponent<AnimalBehaviour>()) bumped->AnimalCollision();
}

void ToyFloat::PlaySquashAnimation(float amount) {
  // One squash at a time, since two routines would pull the same scale in different directions.
  if (isSquashing) return;
  StartRoutine(Squash(amount));
  PlaySoundAt(*this, SecondRoomToysSounds::OctopusJump, {.volume = std::min(amount * VOLUME_PER_SQUASH, 1.f)});
}

Routine ToyFloat::Squash(float amount) {
  isSquashing = true;
  // Wide and flat, then narrow and tall, then back to its own shape: three steps of 0.08 seconds.
  for (const float wider : {amount, -amount, 0.f}) {
    const Vec3 scale{1 + wider, 1 - wider, 1};
    co_await Tween::Scale(pivot, scale, SQUASH_ANIM_DURATION).Ease(EaseType::easeOutQuad).Finished();
  }
  isSquashing = false;
}

void ToyFloat::BeginEquip(AnimalBehaviour& obj) {
  ToyBase::BeginEquip(obj);
  IgnoreAnimalCollisions();
  // Starts from 0, so the calm animation has a second to itself unless a touch fills the timer.
  randomAnimTimer = 0;
  isAnimalPlayingRandomAnim = false;
}

void ToyFloat::EndEquip() {
  ToyBase::EndEquip();
  PlaySquashAnimation(SQUASH_ANIM_DEFAULT_SCALE);
  animal->FollowComponent().SetObjectToFollow(SnapPoint());
  animal->FollowComponent().SetEnabled(true);
  animal->SetShadowHidden(true);
  animal->ResetTrack(AnimationTrack::Emotion);
  animal->PlayAnimation(Anims().floatIdle01, true);
  animal->SetAnimationSpeed(1);
}

void ToyFloat::BeginRemove() {
  // In the air or in the hand the request is dropped and nothing about the ride changes, so the
  // rider stays until a later request finds the ring on the water.
  if (isDragging || !IsGrounded()) return;
  // Otherwise the follow component would hold the creature to the ring while the jump moves it
  // away.
  animal->FollowComponent().SetEnabled(false);
  // It lands 2 to 4 units to the side, one time in three to the right, and not where it came from.
  const float leap = Random::Range(MIN_LEAP, MAX_LEAP) * (Random::Chance(LEAP_RIGHT_CHANCE) ? 1.f : -1.f);
  SetLandingPoint(SnapPoint().Position().x + leap, Object().Position().z);
  ToyBase::BeginRemove();
}
