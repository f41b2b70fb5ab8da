/*
 * Binds a hat's picture to its area and, when a guest is given the hat, hands guest and area to
 * the room's show controller, always reporting a start.
 */
#include "game/progression/celebrations/flyinghat/ItemFlyingHat.h"

#include "engine/ui/Image.h"
#include "game/progression/celebrations/flyinghat/FlyingHatSequenceController.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ItemFlyingHat)

void ItemFlyingHat::SetData(LevelType area, const Asset<Sprite>& hat) {
  type = area;
  hatImage->SetSprite(hat);
}

bool ItemFlyingHat::TryStartCelebration(AnimalBehaviour& guest) {
  RoomBase::Instance().FlyingHatSequenceController().PlayFlyingHatSequence(guest, type);
  return true;
}
