/*
 * Lets the base spawn the decoration first, then hides the listed objects if the gift is snow or
 * lights; for other gifts they stay as they are.
 */
#include "game/catroom/CatRoomChristmasEventController.h"

#include "game/progression/christmas/ChristmasGiftKinds.h"

REGISTER(CatRoomChristmasEventController)

void CatRoomChristmasEventController::SpawnChristmasDecoration(const ChristmasDecorationGiftData& data) {
  ChristmasGiftsManagerBase::SpawnChristmasDecoration(data);
  if (data.giftType != ChristmasGiftTypes::Snow && data.giftType != ChristmasGiftTypes::Lights) return;
  for (const Ref<GameObject>& object : hiddenBackgroundObjects) object->SetActive(false);
}
