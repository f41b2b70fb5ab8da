/*
 * Plays the tent's opening and closing clips and leads to the beach dress-up scene. Once a
 * creature is in, EndEquip closes the curtains, records which animal it is and starts a delayed
 * scene change.
 */
#include "game/toys/wardrobe/ToyBeachDressup.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ToyBeachDressup)

namespace {

constexpr float CURTAIN_VOLUME = 0.7f;
constexpr float LEAVING_DELAY = 1;

}  // namespace

void ToyBeachDressup::OnStart() {
  skeletonAnimation->Play(openIdle, true);
  unlocked = true;
}

void ToyBeachDressup::OnUnlock() {
  // OnStart sets the flag too, so a call after it, or a second call, leaves the running clip
  // alone.
  if (std::exchange(unlocked, true)) return;
  skeletonAnimation->Play(unlock);
  skeletonAnimation->State().AddAnimation(0, openIdle, true);
  PlaySoundOfKind(SecondRoomToysSounds::BeachDressUpOpen, {.volume = CURTAIN_VOLUME});
}

void ToyBeachDressup::EndEquip() {
  skeletonAnimation->Play(close);
  SelectAnimalForDressUp();
  PlaySoundOfKind(SecondRoomToysSounds::BeachDressUpClose, {.volume = CURTAIN_VOLUME});
  StartRoutine(LoadSceneDelayed(LEAVING_DELAY));
  WardrobeToyBase::EndEquip();
}

Routine ToyBeachDressup::LoadSceneDelayed(float delay) {
  co_await Seconds(delay);
  RoomBase::Instance().ToScene(Scenes::BeachDressUp);
}
