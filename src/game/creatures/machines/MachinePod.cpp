/*
 * Holds one adult from drop to floor. Put shuts the pod and hands it to the creature; HopOut plays
 * the way out over several frames, and Release ends the stay at once or at landing. Questions
 * about sealing and teleporting go on to the machine.
 */
#include "game/creatures/machines/MachinePod.h"

#include "engine/physics/2d/Collider2D.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/util/MathHelper.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/machines/MachineToy.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(MachinePod)

namespace {

constexpr float HOP_SPREAD = 2;
constexpr float HOP_HEIGHT = 1;
constexpr float NEAREST_LANDING_Z = -3;
constexpr float FURTHEST_LANDING_Z = 0;

}  // namespace

bool MachinePod::Accepts(const AnimalBehaviour& candidate, const GameObject& area) const {
  return !isOccupied && &area == &Object() && candidate.LifeType() == AnimalLifeTypes::Adult;
}

// Also true in the middle of a hop, if the creature is gone or something else has changed its
// state.
bool MachinePod::IsAbandoned() const { return isOccupied && (!animal || animal->State() != AnimalState::InPod); }

void MachinePod::Put(AnimalBehaviour& newcomer) {
  animal = newcomer;
  isOccupied = true;
  boxCol->SetEnabled(false);
  newcomer.PutInsidePod(this);
  newcomer.SetShadowHidden(true);
  PlaySoundAt(*machine, AnimalSounds::AnimalDrop);
}

void MachinePod::HopOut(float delay, float flightTime) {
  // Set before the routine starts, so Animal() is null from this moment while the pod itself stays
  // occupied.
  isLeaving = true;
  hop = StartRoutine(RemoveAnimalRoutine(delay, flightTime));
}

Routine MachinePod::RemoveAnimalRoutine(float delay, float flightTime) {
  const AnimalAnimationsData& anims = animal->Anims();
  const Vec3 start = animal->Object().Position();
  // The landing lies up to 2 units to either side, and its depth is held between -3 and 0: a start
  // at z -5 lands at -3.
  const Vec3 end = RoomBase::FloorPoint(start.x + Random::Range(-HOP_SPREAD, HOP_SPREAD),
                                        Math::Clamp(start.z, NEAREST_LANDING_Z, FURTHEST_LANDING_Z));
  animal->ResetTracks();
  animal->PlayAnimation(anims.idle, true);
  animal->PlayRandomAnimation(animal->animList->ActionClickEmotions(), false);
  co_await Seconds(delay);

  animal->ResetTrack(AnimationTrack::Emotion);
  animal->PlayAnimation(anims.squat);
  co_await Seconds(anims.squat.Duration());

  animal->PlayAnimation(anims.inTheAir, true);
  animal->SetShadowHidden(false);
  tookOff.Raise();
  for (float time = 0; time < flightTime;) {
    // Capped so that the last step lands exactly on the end point: with frames of 0.4 and a flight
    // of 1, the times are 0.4, 0.8 and 1.
    time = std::min(time + Time::Delta(), flightTime);
    animal->Object().SetPosition(MathHelper::Parabola(start, end, HOP_HEIGHT, time / flightTime));
    co_await NextFrame();
  }
  Release();
}

// The hop is stopped first, or it would go on moving a creature that is already free. Reopen
// clears the pod's own reference, so the creature is kept aside for the calls that follow. With no
// creature left, the pod still opens.
void MachinePod::Release() {
  hop.Stop();
  const Ref<AnimalBehaviour> leaver = animal;
  Reopen();
  if (!leaver) return;
  leaver->SetShadowHidden(false);
  leaver->RemovedFromPod();
  leaver->RefreshTeleportMarker();
}

void MachinePod::Reopen() {
  animal = nullptr;
  isOccupied = isLeaving = false;
  boxCol->SetEnabled(true);
}

Vec3 MachinePod::SnapPosition() const { return podSnap->Position(); }

bool MachinePod::IsSealed() const { return machine->IsSealed(); }

bool MachinePod::AnimalCanBeTeleportedOut() const { return machine->AnimalCanBeTeleportedOut(); }

void MachinePod::ForceAnimalOut() { machine->TryForceRemove(*this); }
