/*
 * Rains on a creature that swells as it jumps in and shrinks as it jumps out. Both jumps set the
 * size through Grow, and EndRemove puts it back to normal. Either way of leaving goes through
 * StopShower, which ends the creature's pool state, the sound and the rain together. While the toy
 * is empty, OnUpdate counts up to a random delay and plays the second idle.
 */
#include "game/toys/mushroom/ToyMushroomShower.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/pool/BeachPoolParticlesManager.h"

REGISTER(ToyMushroomShower)

namespace {

constexpr float SCALE_MULTIPLIER_IN_TOY = 1.8f;
constexpr float ANIMAL_PIVOT_Y_IN_TOY = -0.18f;
constexpr float IDLE_TIME_SCALE = 0.8f;
constexpr float SHOWER_VOLUME = 0.7f;

}  // namespace

void ToyMushroomShower::OnLoaded() {
  // EndEquip picks one of these at random and needs at least one, so an empty list is refused on
  // loading.
  if (showerRain.empty()) throw BadContent("showerRain is empty");
}

void ToyMushroomShower::Init() {
  ToyBase::Init();
  particles->UpdateParticles(true);
  particles->OverwriteWaterRipplesSortingOrder(0);
  PlayIdle();
  DrawIdleDelay();
}

void ToyMushroomShower::OnUpdate() {
  // The count stands still during a visit and goes on from there afterwards.
  if (State() == ToyState::Empty) idleTimer += Time::Delta();
  if (State() == ToyState::Empty && idleTimer >= randomIdleAnimThreshold) {
    skeleton->Play(idle02);
    skeleton->State().AddAnimation(0, idle01, true);
    DrawIdleDelay();
  }
  UpdateToy();
}

void ToyMushroomShower::Equiping() {
  ToyBase::Equiping();
  Grow(Math::Clamp01(jumpTime));
}

void ToyMushroomShower::EndEquip() {
  ToyBase::EndEquip();
  const std::vector<SpineAni> choices = animal->animList->MushroomToyShowerAnimations();
  const SpineAni& first = Random::Pick(choices);
  const SpineAni& second = Random::Pick(choices);
  // The stay is cut to fit the two picks, which may be the same one: 2 and 3 seconds make a stay
  // of 5.
  timeInToy = first.Duration() + second.Duration();

  animal->OnBeachPoolEnter(false, ANIMAL_PIVOT_Y_IN_TOY);
  animal->sphereCollider->SetEnabled(false);
  animal->SetAnimationSpeed(1);
  animal->ResetTrack(AnimationTrack::Emotion);
  animal->PlayAnimation(first, true);
  animal->QueueAnimation(second, true);

  skeleton->SetTimeScale(1);
  skeleton->Play(Random::Pick(showerRain), true);
  showerSound.Play(*this, SecondRoomToysSounds::BathShower, {.volume = SHOWER_VOLUME});
}

void ToyMushroomShower::BeginRemove() {
  animal->ResetTrack(AnimationTrack::Emotion);
  StartJumpOut();
  StopShower();
}

// The size never rises on the way out. With growth at 0.4, a jumpTime of 0.2 gives min(0.4, 0.8)
// and changes nothing, while 0.7 gives 0.3.
void ToyMushroomShower::Removing() {
  // One that was swiped out on its way in never got to its full size.
  Grow(std::min(growth, 1 - Math::Clamp01(jumpTime)));
  ToyBase::Removing();
}

void ToyMushroomShower::EndRemove() {
  // A forced removal has no jump out to shrink in, so the usual size is restored here.
  Grow(0);
  ToyBase::EndRemove();
}

void ToyMushroomShower::TryForceRemove() {
  StopShower();
  EndRemove();
}

void ToyMushroomShower::StopShower() {
  animal->OnBeachPoolExit();
  showerSound.Stop();
  PlayIdle();
}

void ToyMushroomShower::PlayIdle() {
  skeleton->Play(idle01, true);
  skeleton->SetTimeScale(IDLE_TIME_SCALE);
}

void ToyMushroomShower::DrawIdleDelay() {
  idleTimer = 0;
  randomIdleAnimThreshold = Random::Range(randomIdleAnimDelayRange.x, randomIdleAnimDelayRange.y);
}

void ToyMushroomShower::Grow(float amount) {
  growth = amount;
  animal->SetScaleByZMultiplier(Math::Lerp(animal->InitialScaleByZMultiplier(), SCALE_MULTIPLIER_IN_TOY, growth));
}
