/*
 * Opens the wardrobe for a creature, shuts the doors on it and then moves to the dress-up scene.
 * BeginEquip blocks the room's input through the base, and DoorsClosed gives it back just before
 * the scene change.
 */
#include "game/toys/wardrobe/WardrobeController.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/wardrobe/WardrobeAnimationsData.h"

REGISTER(WardrobeController)

namespace {

constexpr float CLOSING_TIME = 0.55f;

}  // namespace

void WardrobeController::BeginEquip(AnimalBehaviour& obj) {
  PlaySoundOfKind(MainRoomToysSounds::RockingHorseBack);
  skeletonAnimation->Play(animations->idleToOpen);
  skeletonAnimation->State().AddAnimation(0, animations->idleOpen, true);
  WardrobeToyBase::BeginEquip(obj);
}

void WardrobeController::EndEquip() {
  PlaySoundOfKind(MainRoomToysSounds::RockingHorseForth);
  // The clip is cut at the same 0.55 seconds that DoorsClosed waits, so the creature is not hidden
  // before the clip ends.
  skeletonAnimation->Play(animations->openToClosedBoth)->SetAnimationEnd(CLOSING_TIME);
  StartRoutine(DoorsClosed(CLOSING_TIME));
  WardrobeToyBase::EndEquip();
}

Routine WardrobeController::DoorsClosed(float animDuration) {
  co_await Seconds(animDuration);
  SelectAnimalForDressUp();
  animal->Object().SetActive(false);
  SetRoomTouchable(true);
  RoomBase::Instance().ToScene(Scenes::DressUp);
}
