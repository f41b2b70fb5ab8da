/*
 * Drives a ride whose length is counted by events of the animators, not by time. Landing starts
 * the roll, and the event component counts its cycles; when there are enough, the end state is
 * played, and its closing event lets the rider leave. A second animator does the tricks on top of
 * the roll, so SetTrick can change them at any point of the ramp. The rider is snapped to the
 * board late in the frame.
 */
#include "game/toys/skate/ToySkate.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/framework/ToyAnimationLists.h"
#include "game/toys/skate/ToyAnimationEventSkate.h"

REGISTER(ToySkate)

namespace {

constexpr const char* BEGIN_STATE = "skate_begin";
constexpr const char* END_STATE = "skate_end";
constexpr const char* TRICK_PARAMETER = "trickNum";

}  // namespace

void ToySkate::Init() {
  SpineToyBase::Init();
  animController = animList->Init();
  animController->PlayAnimation(animList->idle);
}

void ToySkate::OnEnable() {
  // Being enabled with a rider aboard starts the roll from its first state again, but keeps the
  // cycles counted so far.
  if (IsEquipped()) BeginToyAnimation();
}

void ToySkate::OnTouch(const SharedTouch& touch) {
  SpineToyBase::OnTouch(touch);
  if (!IsEquipped()) return;
  equipType = EquipType::Force;
  // Starts from 1 because 0 is plain riding.
  SetTrick(Random::Range(1, static_cast<int>(tricks.size())));
  animationEvent->Reset();
  // A board already rolling out is sent off again. Otherwise the roll goes on undisturbed, and
  // only its count is back at 0.
  if (IsRollingOut()) BeginToyAnimation();
}

void ToySkate::EndEquip() {
  SpineToyBase::EndEquip();
  RaiseAnimalPivot();
  animal->SetAnimationSpeed(1);
  animal->PlayAnimation(Anims().toungeOut, true);
  animationEvent->Reset();
  BeginToyAnimation();
}

void ToySkate::EquipedUpdate() {
  const int maxCycles = equipType == EquipType::Force ? maxCyclesForced : maxCyclesAuto;
  // The ride ends in two steps: the full count, by default 5 for a forced ride and 1 otherwise,
  // starts the roll-out, and a later update finds it completed and removes the rider.
  if (animationEvent->IsCycleCompleted()) {
    BeginRemove();
  } else if (animationEvent->CyclesCompleted() >= maxCycles) {
    StopToyAnimation();
  }
}

// By now the animators have moved the board.
void ToySkate::OnLateUpdate() {
  if (IsEquipped() && animal) SnapAnimal();
}

void ToySkate::BeginRemove() {
  StopToyAnimation();
  SpineToyBase::BeginRemove();
}

void ToySkate::TryForceRemove() {
  // Comes before EndRemove because it does nothing once nobody is equipped.
  StopToyAnimation();
  EndRemove();
}

void ToySkate::BeginToyAnimation() {
  animator->Play(BEGIN_STATE);
  animController->PlayAnimation(animList->rideLeft);
}

void ToySkate::StopToyAnimation() {
  // EquipedUpdate calls this on each update while the count is full, so without the second check
  // the roll-out would keep starting over.
  if (!IsEquipped() || IsRollingOut()) return;
  SetTrick(0);
  animator->Play(END_STATE);
  animController->PlayAnimation(animList->idle);
}

bool ToySkate::IsRollingOut() const { return animator->StateName() == END_STATE; }

void ToySkate::SetTrick(int trick) {
  currentTrick = trick;
  trickAnimator->SetInteger(TRICK_PARAMETER, trick);
}

void ToySkate::FaceDirection(int direction) {
  const bool isLeft = direction == -1;
  animController->PlayAnimation(isLeft ? animList->rideLeft : animList->rideRight);
  // Only plain riding has the rider face the way the board goes; during a trick the animation it
  // has is left alone.
  if (!IsEquipped() || trickAnimator->StateName() != tricks.front()) return;
  animal->PlayAnimation(isLeft ? Anims().idleDirectional.left : Anims().idleDirectional.right);
}

void ToySkate::ShowInAir(bool isInAir) {
  if (!IsEquipped()) return;
  if (isInAir) PlaySoundAt(*this, MainRoomToysSounds::SkateboardJump);
  animal->PlayAnimation(isInAir ? Anims().inTheAir : Anims().idle, true);
  animal->PlayAnimation(isInAir ? Anims().surprise : Anims().toungeOut, true);
}
