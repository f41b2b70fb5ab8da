/*
 * Swings a gondola by the sideways speed of its pin, and lets its rider out dizzy after a fast
 * spin.
 */
#include "game/toys/ferriswheel/FerrisWheelSeatBase.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/ferriswheel/ToyFerrisWheel.h"

REGISTER(FerrisWheelSeatBase)

namespace {

constexpr float TILT_PER_SPEED = -4;
constexpr float MAX_TILT = 25;
constexpr float TILT_SMOOTHING = 0.2f;

}  // namespace

void FerrisWheelSeatBase::Hang() {
  const float x = Object().Position().x;
  // The first call has no earlier x, and a zero frame time cannot be divided by, so both give 0.
  // At 2 units a second the tilt aims for -8 degrees.
  const float speed = Time::Delta() > 0 ? (x - lastX.value_or(x)) / Time::Delta() : 0;
  lastX = x;
  tilt = Math::SmoothDamp(tilt, Math::Clamp(speed * TILT_PER_SPEED, -MAX_TILT, MAX_TILT), tiltVelocity, TILT_SMOOTHING);
  Object().SetAngle(tilt);
  if (IsEquipped() && animal) SnapAnimal();
}

void FerrisWheelSeatBase::EndEquip() {
  ToySeat::EndEquip();
  animal->SetAnimationSpeed(1);
}

void FerrisWheelSeatBase::EndRemove() {
  // Kept from before the base step, so the rider can still be reached if that step clears
  // `animal`.
  const Ref<AnimalBehaviour> rider = animal;
  ToySeat::EndRemove();
  if (rider && ferrisWheel->MaxSpeedWasPassed()) rider->SetState(AnimalState::Dizzy);
}
