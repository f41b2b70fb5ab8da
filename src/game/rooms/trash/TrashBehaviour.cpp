#include "game/rooms/trash/TrashBehaviour.h"

#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(TrashBehaviour)

void TrashBehaviour::OnTouch(const SharedTouch&) {
  const bool isPaper = type == TrashType::Cup || type == TrashType::Candy;
  SoundController::Instance().PlayInteractionSound(isPaper ? InteractionSounds::PickUpPaperTrash
                                                           : InteractionSounds::PickUpWetTrash);
  const Vec3 position = Object().Position();
  OnTrashTaped.Raise(trashData, position);
  Instantiate(RoomBase::Instance().PoofEffect(), {.position = position});
  // Switched off now, so that a second finger in this frame is not paid as well.
  Object().SetActive(false);
  Object().Destroy();
}
