// The way into a bed and out of it. Each seat has jumps of its own, so one creature may leave while another arrives.
#include "game/core/util/MathHelper.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/rooms/core/RoomBase.h"

namespace {

constexpr float JUMPS_PER_SECOND = 1.5f;
constexpr float JUMP_VOLUME = 2;
// How far into a jump the landing's squat begins.
constexpr float LANDING_SQUAT_TIME = 0.85f;

}  // namespace

Routine BedBehaviour::JumpIn(Ref<AnimalBehaviour> animal) {
  if (animal->bedData.enterOnCollision) {
    animal->PlayAnimation(animal->Anims().squat);
    co_await Settle(animal, 0);
    OnAnimalJumpStartComplete(*animal);
  }
  // The bed may still be shrinking back from its hover.
  const std::function<Vec3()> seat = [this, animal] { return LyingPoint(*animal).Position(); };
  co_await Jump(animal, seat);
  animal->SetShadowHidden(true);
  co_await Settle(animal, animalRotWhileSleeping);
  animal->animalBedState = AnimalBedState::Equipped;
  SetLayPosition(*animal);
  FinalizeEquip(*animal);
}

Routine BedBehaviour::JumpOut(Ref<AnimalBehaviour> animal) {
  animal->PlayAnimation(animal->Anims().squat);
  co_await Settle(animal, 0);
  OnAnimalJumpStartComplete(*animal);
  animal->SetShadowHidden(false);
  const std::function<Vec3()> floor = [this] { return RoomBase::FloorPoint(Object().Position().x, disembarkZPos); };
  co_await Jump(animal, floor);
  co_await Settle(animal, 0);
  animal->animalBedState = AnimalBedState::Removed;
  FinalizeRemove(*animal);
}

Routine BedBehaviour::Jump(Ref<AnimalBehaviour> animal, std::function<Vec3()> target) {
  PlaySoundAt(*this, AnimalSounds::AnimalJump, {.volume = JUMP_VOLUME});
  const Vec3 start = animal->Object().Position();
  bool isSquatting = false;
  for (float jumpTime = 0; jumpTime < 1; jumpTime += Time::Delta() * JUMPS_PER_SECOND) {
    if (jumpTime >= LANDING_SQUAT_TIME && !std::exchange(isSquatting, true)) {
      animal->PlayAnimation(animal->Anims().squat);
    }
    animal->Object().SetPosition(MathHelper::Parabola(start, target(), jumpHeight, jumpTime));
    co_await NextFrame();
  }
  PlaySoundAt(*this, AnimalSounds::AnimalDropOnBed);
  OnAnimalJumpInAirComplete(*animal, target());
}

// Lasts as long as a squat, and turns the creature meanwhile.
Routine BedBehaviour::Settle(Ref<AnimalBehaviour> animal, float angle) {
  float turnSpeed = 0;
  for (float time = 0; time < AnimalBehaviour::SQUAT_DURATION; time += Time::Delta()) {
    animal->Object().SetAngle(Math::SmoothDampAngle(animal->Object().Angle(), angle, turnSpeed, smoothTime));
    co_await NextFrame();
  }
  animal->Object().SetAngle(angle);
}

void BedBehaviour::OnAnimalJumpStartComplete(AnimalBehaviour& animal) {
  animal.PlayAnimation(animal.Anims().inTheAir, true);
}

void BedBehaviour::OnAnimalJumpInAirComplete(AnimalBehaviour& animal, Vec3 target) {
  animal.Object().SetPosition(target);
}
