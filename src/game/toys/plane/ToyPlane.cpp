/*
 * Runs the flight according to equipType. A creature seated with Force takes off in EndEquip,
 * while one with Auto sits until OnTouch turns it into Force. Both ways lead through
 * BeginToyAnimation, and EndRemove undoes it with StopToyAnimation.
 */
#include "game/toys/plane/ToyPlane.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToyPlane)

namespace {

constexpr const char* PARKED_STATE = "empty";
constexpr float MOTOR_VOLUME = 0.75f;
constexpr float MOTOR_FADE_TIME = 0.5f;

}  // namespace

void ToyPlane::OnTouch(const SharedTouch& touch) {
  SpineToyBase::OnTouch(touch);
  // Once a touch has set Force, further touches stop here and do not start the flight over.
  if (!IsEquipped() || equipType != EquipType::Auto) return;
  equipType = EquipType::Force;
  BeginToyAnimation();
}

void ToyPlane::EndEquip() {
  SpineToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
  timeInToy = timeInToySelf;
  // Replaces the timeInToy set just above with the longer dragged one.
  if (equipType == EquipType::Force) BeginToyAnimation();
}

// By now the animator has moved the cockpit.
void ToyPlane::OnLateUpdate() {
  if (IsEquipped() && animal) SnapAnimal();
}

void ToyPlane::EndRemove() {
  SpineToyBase::EndRemove();
  StopToyAnimation();
}

void ToyPlane::BeginToyAnimation() {
  // The stay counts anew from take-off: a touch after 4 of 5 seconds still gives the full
  // timeInToyDragged.
  equipedTimer = 0;
  timeInToy = timeInToyDragged;
  skeletonAnimation->Play(spinePlaneEquiped, true);
  animator->Play(planeEquiped);
  animal->PlayAnimation(Anims().airplane, true);
  motor.Play(*this, MainRoomToysSounds::Plane, {.volume = MOTOR_VOLUME, .fadeDuration = MOTOR_FADE_TIME});
  fxNote1->Play();
  fxNote2->Play();
}

void ToyPlane::StopToyAnimation() {
  skeletonAnimation->Play(spinePlaneIdle, true);
  animator->Play(PARKED_STATE);
  motor.Stop(MOTOR_FADE_TIME);
  fxNote1->Stop();
  fxNote2->Stop();
}
