/*
 * Hands the creature to the room's BirthdayController, asking for a BirthdayParty, and gives back
 * its answer unchanged.
 */
#include "game/progression/celebrations/birthday/ItemBirthdayCake.h"

#include "game/progression/celebrations/birthday/BirthdayController.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ItemBirthdayCake)

bool ItemBirthdayCake::TryStartCelebration(AnimalBehaviour& guest) {
  return RoomBase::Instance().BirthdayController().TryStartCelebration(guest, CelebrationTypes::BirthdayParty);
}
