/*
 * Swings a pivot along a smoothed sine wave and carries the rider with it. A touch while ridden
 * sets two timers that Rock counts down, one for wider swings and one that keeps the horse going
 * after the rider has left. Each frame the horse moves first, then the rider, then the knocks
 * sound.
 */
#include "game/toys/horse/ToyRockingHorse.h"

#include "engine/physics/2d/Collider2D.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/input/CollisionBase.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToyRockingHorse)

namespace {

constexpr float ROCKING_WHEN_NEW = 3;
constexpr float ROCKING_AFTER_TOUCH = 5;
constexpr float WIDE_SWING_TIME = 1;
constexpr float WIDE_SWING_FACTOR = 2;
constexpr float RESTING_ANGLE = 1;

}  // namespace

void ToyRockingHorse::Init() {
  ToyBase::Init();
  touchTimer = ROCKING_WHEN_NEW;
}

void ToyRockingHorse::OnTouch(const SharedTouch& touch) {
  ToyBase::OnTouch(touch);
  if (!animal) return;
  // A touch starts the rider's time on the horse afresh.
  equipedTimer = 0;
  wideSwingTimer = WIDE_SWING_TIME;
  touchTimer = ROCKING_AFTER_TOUCH;
}

void ToyRockingHorse::EndEquip() {
  ToyBase::EndEquip();
  animal->SetAnimationSpeed(1);
  animal->PlayAnimation(Anims().swing.right, true);
}

void ToyRockingHorse::OnUpdate() {
  UpdateToy();
  Rock();
  // After Rock, so that the rider sits on this frame's angle and not the last one's.
  if (IsEquipped()) SnapAnimal();
  UpdateSound();
}

// With a multiplier of 25 the swing aims for 25 degrees to each side, or 50 while wideSwingTimer
// runs. SmoothDamp eases towards that target, so neither a touch nor coming to rest makes the
// angle jump.
void ToyRockingHorse::Rock() {
  wideSwingTimer = std::max(wideSwingTimer - Time::Delta(), 0.f);
  touchTimer = std::max(touchTimer - Time::Delta(), 0.f);
  const float reach = rotationMultiplier * (wideSwingTimer > 0 ? WIDE_SWING_FACTOR : 1);
  const float swing = static_cast<float>(std::sin(Time::Now() * speedMultiplier)) * reach;
  angle = Math::SmoothDamp(angle, IsEquipped() || touchTimer > 0 ? swing : RESTING_ANGLE, velocity, smoothTime);

  pivotTransform->SetLocalAngle(angle);
  // The rockers roll along the floor, and do not slip.
  pivotTransform->SetLocalPosition({-glm::radians(angle) * rockerRadius, rockerRadius, 0});
}

void ToyRockingHorse::UpdateSound() {
  const Ref<Collider2D> end = collisionBase->ActiveCollider();
  if (!end) return;
  // Cleared once read, so that one contact knocks once.
  collisionBase->SetCollider(nullptr);
  if (end->Object().Name() == "left") {
    PlaySoundAt(*this, MainRoomToysSounds::RockingHorseBack);
  } else if (end->Object().Name() == "right") {
    PlaySoundAt(*this, MainRoomToysSounds::RockingHorseForth);
    if (animal) PlaySoundAt(*this, AnimalSounds::AnimalHappy);
  }
}
