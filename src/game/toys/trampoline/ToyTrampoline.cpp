/*
 * Moves a creature up and down over the mat, one bounce after another. `EquipedUpdate` advances
 * the bounce each frame and starts the next when it ends; a touch only notes a trick, which
 * `StartTrick` takes up at the next landing.
 */
#include "game/toys/trampoline/ToyTrampoline.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/base/maths/Random.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToyTrampoline)

namespace {

constexpr float BOUNCE_ANIMATION_SPEED = 2;
// By BonusAction.
constexpr std::array<float, 5> TRICK_DEGREES{360, 720, -360, 180, 0};

}  // namespace

void ToyTrampoline::OnTouch(const SharedTouch& touch) {
  ToyBase::OnTouch(touch);
  // A touch made before the creature is on the mat counts too: `EndEquip` leaves the wish alone,
  // and the first bounce takes it up.
  bonusAction = static_cast<BonusAction>(Random::Range(0, static_cast<int>(BonusAction::None)));
}

void ToyTrampoline::EndEquip() {
  ToyBase::EndEquip();
  IgnoreAnimalCollisions();
  RaiseAnimalPivot();
  animal->SetAnimationSpeed(BOUNCE_ANIMATION_SPEED);
  jumpCounter = 0;
  landsOnHead = false;
  StartJump();
}

void ToyTrampoline::EquipedUpdate() {
  if (AnimateJump()) StartJump();
}

void ToyTrampoline::StartJump() {
  PlaySoundAt(*this, MainRoomToysSounds::TrampolineHit);
  if (animator && !trampolineAnimation.empty()) animator->Play(trampolineAnimation);
  animal->PlayAnimation(Anims().squat);
  animal->QueueAnimation(Anims().inTheAir, true);

  jumpAnimPhase = 0;
  StartTrick();
  // `StartTrick` must come first, as a trick sets the counter back to 0. With a `jumpCount` of 5
  // and no tricks, the landings see 0 to 4 and bounce on, and the sixth sees 5 and leaves.
  if (jumpCounter++ >= jumpCount) BeginRemove();
}

void ToyTrampoline::StartTrick() {
  const bool isOnHead = landsOnHead;
  trick = isOnHead ? BonusAction::Rotate180 : bonusAction;
  bonusAction = BonusAction::None;
  // A half turn goes from 0 to 180, which is the same pose as -180; the second bounce then goes
  // from -180 to 0, so the creature ends upright.
  currentRotation = isOnHead ? -180 : 0;
  landsOnHead = trick == BonusAction::Rotate180 && !isOnHead;
  if (trick == BonusAction::None) return;
  PlaySoundAt(*animal, AnimalSounds::AnimalYaaYY);
  jumpCounter = 0;
}

bool ToyTrampoline::AnimateJump() {
  // Capped at 1, so a long frame still ends exactly on the mat. At 1.5 bounces a second, one lasts
  // about 0.67 seconds.
  jumpAnimPhase = std::min(jumpAnimPhase + Time::Delta() * trampolineJumpSpeed, 1.f);
  const float height = trampolineJumpHeight + (trick == BonusAction::None ? 0 : bonusJumpHeight);
  const Vec3 mat = SnapPoint().Position() + Math::UP * PIVOT_HEIGHT;
  animal->Object().SetPosition(MathHelper::Parabola(mat, mat, height, jumpAnimPhase));
  if (trick == BonusAction::None) {
    animal->Object().SetAngle(0);
  } else {
    // Each frame it turns a part of the way to where the trick has got to, a larger part as the bounce goes on, and
    // keeps up with it from half way.
    const float trickAngle = currentRotation + jumpAnimPhase * TRICK_DEGREES[static_cast<size_t>(trick)];
    animal->Object().SetAngle(Math::LerpAngle(animal->Object().Angle(), trickAngle, 2 * jumpAnimPhase));
  }
  return jumpAnimPhase >= 1;
}
