/*
 * Drives the belt, the runner and their sounds through rising speeds, and ends in an ordinary exit
 * or a throw. Touches and a forced start go through `IncreaseSpeed`, which also restarts the
 * runner's time. When that time is up, `EquipedUpdate` asks to leave each frame, and `BeginRemove`
 * refuses until the belt's animation completes a loop. A throw takes the runner out of that
 * update, and a delayed `LeaveDizzy` lets go of it.
 */
#include "game/toys/treadmill/ToyTreadmill.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/framework/ToyAnimationLists.h"

REGISTER(ToyTreadmill)

namespace {

// The values that `clickCounter` steps through; the step after TOP_SPEED is the throw.
enum Speed { STILL, WALK, JOG, GALLOP, TOP_SPEED };

constexpr float WALK_RATE = 1.5f;
constexpr float JOG_RATE = 2.1f;
constexpr float GALLOP_BELT_RATE = 2;
constexpr float TOP_SPEED_RATE = 1.5f;
constexpr float PITCH_STEP = 0.1f;
constexpr Vec3 THROW_VELOCITY{-9, 6.6f, -2.4f};
constexpr float THROW_TIME = 0.6f;
// Or it would slide on, out of the child's sight.
constexpr float MAX_SKID_SPEED = 2;

}  // namespace

void ToyTreadmill::Init() {
  SpineToyBase::Init();
  // The controller has to be there first, since `StopToyAnimation` plays the idle animation
  // through it.
  animController = animList->Init();
  StopToyAnimation();
}

void ToyTreadmill::BeginEquip(AnimalBehaviour& obj) {
  SpineToyBase::BeginEquip(obj);
  canRemove = isThrowing = false;
  if (equipType == EquipType::Force) preLoop.Play(*this, MainRoomToysSounds::TreadmillPreLoop);
}

void ToyTreadmill::EndEquip() {
  SpineToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
  if (equipType == EquipType::Force) IncreaseSpeed();
}

void ToyTreadmill::OnTouch(const SharedTouch& touch) {
  SpineToyBase::OnTouch(touch);
  if (!IsEquipped() || isThrowing) return;
  equipType = EquipType::Force;
  // Taken before the speed goes up: the first touch on a still belt gives 1, and a touch at a walk
  // gives 1.1.
  const float pitch = 1 + static_cast<float>(clickCounter) * PITCH_STEP;
  PlaySoundAt(*this, MainRoomToysSounds::TreadmillTurnOn, {.customPitch = pitch});
  IncreaseSpeed();
  // Comes after `IncreaseSpeed`, because the step to a walk is what starts this loop.
  if (const Ref<AudioSource> motor = treadmillIdle.Source()) motor->SetPitch(pitch);
}

void ToyTreadmill::IncreaseSpeed() {
  equipedTimer = 0;
  // A stride that ended before this touch no longer counts; the runner has to wait out its new
  // time.
  canRemove = false;
  switch (++clickCounter) {
    case WALK:
      BeginToyAnimation();
      animal->PlayAnimation(Anims().walkDirectional.right, true);
      SetSpeeds(1, WALK_RATE);
      break;
    case JOG:
      // The belt keeps its walking animation, sped up from 1 to 2.1.
      SetSpeeds(JOG_RATE, JOG_RATE);
      animal->PlayAnimation(Anims().toungeOut, true);
      break;
    case GALLOP:
      SetSpeeds(GALLOP_BELT_RATE, 1);
      WatchStrides(animController->AddToPlaySequence(animList->runCrazy, true));
      animal->PlayAnimation(Anims().galopRun.right, true);
      break;
    case TOP_SPEED:
      animal->PlayAnimation(Anims().galopRun.right, true)->SetTimeScale(TOP_SPEED_RATE);
      animal->PlayAnimation(Anims().tongueEyes, true);
      smoke->Play();
      break;
    default: RemoveWithForce();
  }
}

void ToyTreadmill::SetSpeeds(float belt, float runner) {
  animList->TrackMovement()->setTimeScale(belt);
  animal->animList->TrackMovement()->setTimeScale(runner);
}

void ToyTreadmill::WatchStrides(Ref<TrackEntry> run) {
  // The animation loops, so this runs at the end of each round. Each belt animation has its own
  // entry and must be watched anew.
  run->completed.Add(this, [this] { canRemove = equipedTimer >= timeInToy; });
}

void ToyTreadmill::BeginToyAnimation() {
  WatchStrides(animController->PlayAnimation(animList->runNormal, true));
  preLoop.Stop();
  treadmillIdle.Play(*this, MainRoomToysSounds::TreadmillRun);
}

void ToyTreadmill::StopToyAnimation() {
  animList->TrackMovement()->setTimeScale(1);
  animController->PlayAnimation(animList->idle, true);
  preLoop.Stop();
  treadmillIdle.Stop();
  smoke->Stop();
  // The next visit counts up from here, so it begins at a walk again.
  clickCounter = STILL;
}

void ToyTreadmill::EquipedUpdate() {
  if (isThrowing) return;
  SnapAnimal();
  equipedTimer += Time::Delta();
  if (equipedTimer < timeInToy) return;
  // Far out of sight the skeleton rests, and no stride would ever end.
  if (clickCounter == STILL || !animController->GetSkeletonAnimation()->IsEnabled()) canRemove = true;
  BeginRemove();
}

void ToyTreadmill::BeginRemove() {
  if (!canRemove) return;
  StopToyAnimation();
  animal->SetAnimationSpeed(1);
  SpineToyBase::BeginRemove();
}

void ToyTreadmill::TryForceRemove() {
  // Left pending, the call could come after the toy was emptied and release whoever is on it by
  // then.
  CancelCall(&ToyTreadmill::LeaveDizzy);
  StopToyAnimation();
  EndRemove();
}

void ToyTreadmill::RemoveWithForce() {
  // Stops `EquipedUpdate` from snapping the runner back to the belt while it flies, and makes
  // further touches do nothing more here.
  isThrowing = true;
  StopToyAnimation();
  PlaySoundAt(*this, MainRoomToysSounds::TreadmillBreakdown);

  IgnoreAnimalCollisions();
  animal->EnableRagdoll();
  animal->DisableRotation();
  animal->RigidBody().AddForce(THROW_VELOCITY, ForceMode::VelocityChange);
  animal->SetAnimationSpeed(1);
  animal->PlayAnimation(Anims().eyesClose);
  animal->PlayAnimation(Anims().inTheAir, true);
  CallAfter(THROW_TIME, &ToyTreadmill::LeaveDizzy);
}

void ToyTreadmill::LeaveDizzy() {
  const Ref<AnimalBehaviour> runner = ReleaseAnimal();
  if (!runner) return;
  Rigidbody& body = runner->RigidBody();
  // Only the leftward slide is limited: -9 becomes -2, while -1 stays. The fall is kept, and
  // movement in depth ends.
  body.SetVelocity({std::max(body.Velocity().x, -MAX_SKID_SPEED), body.Velocity().y, 0});
  runner->ResetTrack(AnimationTrack::Emotion);
  runner->SetState(AnimalState::Dizzy);
}
