/*
 * Puts a climb before the slide and a leap after it. EndEquip starts one animation on the palm and
 * a routine that gives the creature its matching climb and slide, while the inherited timer
 * decides when the ride is over. Both ways out, the leap and the forced removal, pass through
 * LeavePalm, which undoes the state set for the ride.
 */
#include "game/toys/slides/ToyPalmSlide.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/pool/BeachPoolController.h"
#include "game/toys/pool/BeachPoolParticlesManager.h"

REGISTER(ToyPalmSlide)

namespace {

// How large the rider is at the slide's foot.
constexpr float SCALE_MULTIPLIER_IN_TOY = 1.5f;
constexpr float ANIMAL_SLIDE_ANIM_TIME_SCALE = 1.5f;
// The end of the animator's slide that the rider does not wait for.
constexpr float SKIPPED_TIME = 0.8f;
constexpr float LEAP_DISTANCE = 2;

}  // namespace

void ToyPalmSlide::Init() {
  ToySlide::Init();
  particles->UpdateParticles(true);
}

float ToyPalmSlide::SlideAnimationDuration() const {
  // A climb of 2 seconds and a slide of 3 give 2 + 3 - 0.09 - 0.8 = 4.11 seconds, the 0.09 being
  // taken off by the base.
  return ToySlide::SlideAnimationDuration() + animator->LengthOf(climbAnimation) - SKIPPED_TIME;
}

void ToyPalmSlide::BeginEquip(AnimalBehaviour& obj) {
  ToySlide::BeginEquip(obj);
  obj.SetShadowHidden(true);
  obj.ToggleScaleByZ(false);
}

void ToyPalmSlide::EndEquip() {
  // ToySlide::EndEquip is not called, as it would start the slide animation at once and skip the
  // climb.
  animal->SetAnimationSpeed(1);
  SettleIn();
  CarryAnimal(SnapPoint());
  palmSlideRoutine = StartRoutine(PlaySlideDownSequence());
  PlaySoundAt(*this, SecondRoomToysSounds::BeachPalmToySlide);
}

Routine ToyPalmSlide::PlaySlideDownSequence() {
  animal->OnBeachPoolEnter(false);
  animal->sphereCollider->SetEnabled(false);
  animal->ResetTrack(AnimationTrack::Emotion);
  animal->PlayAnimation(Anims().waterSlideClimb);
  animator->Play(climbAnimation);
  co_await Seconds(Anims().waterSlideClimb.Duration());
  // The rider may have gone during the wait.
  if (!animal) co_return;
  animal->animList->TrackMovement()->setTimeScale(ANIMAL_SLIDE_ANIM_TIME_SCALE);
  animal->PlayAnimation(Anims().waterSlideSlide);
}

void ToyPalmSlide::LeavePalm() {
  // Stopped first, so that the routine cannot wake later and give a departing creature the slide's
  // animation and speed.
  palmSlideRoutine.Stop();
  PutDownAnimal();
  if (animal->Object().GetLayer() == BeachPoolController::GetBeachLayerMask()) animal->OnBeachPoolExit();
  animal->ToggleScaleByZ(true);
}

void ToyPalmSlide::BeginRemove() {
  LeavePalm();
  SetLandingPoint(Object().Position().x - LEAP_DISTANCE, beginPos.z);
  StartJumpOut();
  // From the size that it has here, which is less for one who is swiped off further up.
  leapScale = std::min(SnapPoint().LocalScale().x, SCALE_MULTIPLIER_IN_TOY);
  // A snap point scaled to 1.2 gives 1.2, one scaled to 2 gives 1.5. Removing() blends from here
  // to the creature's own multiplier.
  animal->SetScaleByZMultiplier(leapScale);
}

void ToyPalmSlide::Removing() {
  animal->SetScaleByZMultiplier(Math::Lerp(leapScale, animal->InitialScaleByZMultiplier(), jumpTime));
  ToySlide::Removing();
}

void ToyPalmSlide::EndRemove() {
  // TryForceRemove comes straight here without BeginRemove, so the climb may still have to be
  // undone, and the size is put back at once instead of over a leap.
  if (animal) {
    LeavePalm();
    animal->SetScaleByZMultiplier(animal->InitialScaleByZMultiplier());
  }
  ToySlide::EndRemove();
}
