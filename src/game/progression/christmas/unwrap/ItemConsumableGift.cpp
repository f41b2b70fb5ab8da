/*
 * Shows a present's icon in the panel and, when a creature is to celebrate, passes the record's
 * type and skin to the room's unwrapping controller. SetData must come first, since both are read
 * from data.
 */
#include "game/progression/christmas/unwrap/ItemConsumableGift.h"

#include "engine/ui/Image.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftSequenceController.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(ItemConsumableGift)

void ItemConsumableGift::SetData(const Asset<ChristmasConsumableGiftData>& record) {
  data = record;
  giftImage->SetSprite(data->itemIcon);
}

bool ItemConsumableGift::TryStartCelebration(AnimalBehaviour& guest) {
  auto& unwrapping = RoomBase::Instance().ConsumableGiftsSequenceController();
  return unwrapping.TryPlayGiftUnwrapSequence(guest, data->giftType, data->skin);
}
