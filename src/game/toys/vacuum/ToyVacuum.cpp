/*
 * Drives a vacuum cleaner along a route of points, picking up what it runs into, with or without a
 * rider. Each physics step turns the route's direction and `speed` into the body's velocity. The
 * vacuum stops while a creature gets on or off, and in between the rider follows the snap point.
 * Touches during a ride raise the speed, the dust and the motor's pitch, and leaving sets dust and
 * pitch back.
 */
#include "game/toys/vacuum/ToyVacuum.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "game/core/motion/FollowObject.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/vacuum/VacuumCollectable.h"

REGISTER(ToyVacuum)

namespace {

constexpr const char* ANIM_TRIGGER_ON = "Working";
constexpr const char* ANIM_BLEND_PARAM = "Speed";

constexpr float START_DELAY = 0.5f;
constexpr float MAX_SPEED = 16;
constexpr float SPEED_INCREASE_STEP = 4;
constexpr float SPEED_THRESHOLD = 0.01f;
// The chance of a cloud in each of the dust's cycles.
constexpr float INITIAL_DUST_INTENSITY = 0.15f;
constexpr float DUST_INTENSITY_STEP = 0.25f;
constexpr float PITCH_STEP = 0.15f;
constexpr float PITCH_CHANGE_TIME = 0.5f;

constexpr float SIT_DOWN_TIME = 0.85f;
constexpr float DISEMBARK_DISTANCE = 2;
constexpr float DISEMBARK_EDGE_MARGIN = 2;
// A point beyond the room's edge is moved back by this many times its distance from it.
constexpr Vec2 PULL_BACK{1.25f, 2};

}  // namespace

void ToyVacuum::InitPath(std::vector<Ref<GameObject>> points) {
  destinationPoints = std::move(points);
  StartRoutine(AdjustPathPoints());
}

Routine ToyVacuum::AdjustPathPoints() {
  co_await NextFrame();  // By then the room knows its edges.
  for (const Ref<GameObject>& point : destinationPoints) {
    // With a point 2 beyond the edge, the shift is 2.5 to 4, which puts it 0.5 to 2 inside. The
    // random share keeps such points from lining up.
    const float beyond = point->Position().x - RoomBase::Instance().RoomEdgeRight();
    if (beyond > 0) point->Translate({-beyond * Random::Range(PULL_BACK.x, PULL_BACK.y), 0, 0});
  }
}

void ToyVacuum::Init() {
  ToyBase::Init();
  route.Start(destinationPoints, pathPointDistanceThreshold, Object().Position());
  animator->SetBool(ANIM_TRIGGER_ON, true);
  SetDustIntensity(INITIAL_DUST_INTENSITY);
  dustParticles->Play();
  soundSource.Play(*this, SecondRoomToysSounds::VacuumCleanerActive,
                   {.customPitch = 1, .ignoreSceneTransitionMuting = true});
  // Until then `OnFixedUpdate` does nothing, so the vacuum stands with its motor already running.
  CallAfter(START_DELAY, [this] { isInitialized = true; });
}

void ToyVacuum::OnFixedUpdate() {
  if (!isInitialized) return;
  const Vec3 position = Object().Position();
  if (const Ref<AudioSource> motor = soundSource.Source()) {
    // The sound follows the vacuum sideways only, at height 0 and at its own depth.
    motor->Object().SetPosition({position.x, 0, motor->Object().Position().z});
  }
  const Vec3 velocity = route.MoveVelocity() * speed * Time::FIXED_DELTA;
  rb->SetVelocity(velocity);
  // While `speed` is 0 the animator keeps the last value it was given.
  if (speed != 0) animator->SetFloat(ANIM_BLEND_PARAM, glm::length(velocity));
  // The route waits while a creature gets on or off, though the velocity is still set on each
  // step.
  if (State() != ToyState::Equipping && State() != ToyState::Removing) route.Advance(position, Time::FIXED_DELTA);
}

void ToyVacuum::OnTriggerEnter(Collider& other) {
  ToyBase::OnTriggerEnter(other);
  if (!other.Object().HasTag(VacuumCollectable::TAG)) return;
  const Ref<VacuumCollectable> found = other.GetComponent<VacuumCollectable>();
  // Dirt is picked up out of view as well; other things only while `mRenderer` is visible.
  if (found && (found->Type() == VacuumPickableType::Dirt || mRenderer->IsVisible())) found->Collect();
}

void ToyVacuum::BeginEquip(AnimalBehaviour& obj) {
  equipedTimer = 0;
  IgnoreAnimalCollisions();
  // The vacuum has to stand still for the jump; `EndEquip` sets it going again.
  StopVacuumMovement();
  ToyBase::BeginEquip(obj);
  if (jump) obj.PlayAnimation(Anims().squat, true);
}

void ToyVacuum::UpdateInAir() {
  // It lands seated: this takes the place of the base's squat.
  if (!isSquatting && jumpTime >= SIT_DOWN_TIME) {
    animal->PlayAnimation(Anims().sit);
    // Set before the base runs, so that it finds the squat done; it also keeps `sit` from starting
    // again each frame.
    isSquatting = true;
  }
  ToyBase::UpdateInAir();
}

void ToyVacuum::EndEquip() {
  animal->PlayRandomAnimation(animal->animList->ActionClickEmotions(), false);
  animal->QueueAnimation(Anims().neutral, true);
  SettleIn();
  animal->FollowComponent().SetObjectToFollow(SnapPoint());
  // Following begins before the vacuum moves off, so the rider is not left behind.
  animal->FollowComponent().SetEnabled(true);
  ResumeVacuumMovement();
  animal->QueueAnimation(Anims().sit, true);
  animal->SetAnimationSpeed(1);
}

void ToyVacuum::OnTouch(const SharedTouch& touch) {
  ToyBase::OnTouch(touch);
  // Any touch restarts the ride's time, even at full speed.
  equipedTimer = 0;
  if (animal && IsEquipped()) TryIncreaseSpeed();
}

void ToyVacuum::TryIncreaseSpeed() {
  // From a speed of 8, two touches give 12 and 16, and a third ends here. The small margin allows
  // for rounding in the floats.
  if (MAX_SPEED - speed < SPEED_THRESHOLD) return;
  SetDustIntensity(dustIntensity + DUST_INTENSITY_STEP);
  speed += SPEED_INCREASE_STEP;
  PlaySoundAt(*this, SecondRoomToysSounds::VacuumCleanerON);
  if (soundSource.Source()) UpdateSoundPitch(soundSource.Source()->Pitch() + PITCH_STEP);
}

void ToyVacuum::BeginRemove() {
  CalmDown();
  StopVacuumMovement();
  // Otherwise the creature would still be held to the snap point during its jump.
  animal->FollowComponent().SetEnabled(false);
  const Vec3 here = Object().Position();
  // It gets off to the right only if it lands at least 2 short of the edge. With the edge at 20,
  // from 16 it lands at 18, but from 17 it goes left to 15.
  const bool fitsRight = here.x + DISEMBARK_DISTANCE <= RoomBase::Instance().RoomEdgeRight() - DISEMBARK_EDGE_MARGIN;
  SetLandingPoint(here.x + (fitsRight ? DISEMBARK_DISTANCE : -DISEMBARK_DISTANCE), here.z);
  StartJumpOut();
}

void ToyVacuum::EndRemove() {
  ResumeVacuumMovement();
  ToyBase::EndRemove();
}

void ToyVacuum::TryForceRemove() {
  CalmDown();
  EndRemove();
}

// Touches only pitch and dust; `speed` is not changed here.
void ToyVacuum::CalmDown() {
  UpdateSoundPitch(1);
  SetDustIntensity(INITIAL_DUST_INTENSITY);
}

void ToyVacuum::SetDustIntensity(float intensity) {
  dustIntensity = intensity;
  // Each dust system needs at least one burst, as its first is the one adjusted.
  for (const Ref<ParticleSystem>& dust : dustParticles->Particles()) dust->bursts.at(0).probability = intensity;
}

void ToyVacuum::UpdateSoundPitch(float pitch) {
  const Ref<AudioSource> motor = soundSource.Source();
  if (!motor) return;
  // Ends a change still under way, or two would write the same pitch at once.
  pitchChange.Cancel();
  pitchChange = Tween::Value(this, motor->Pitch(), pitch, PITCH_CHANGE_TIME).OnUpdate(this, [motor](float value) {
    // The source may be gone before the half second is over, so it is checked at each step.
    if (motor) motor->SetPitch(value);
  });
}
