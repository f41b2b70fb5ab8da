/*
 * Works as a button: a touch raises the click event and plays a sound, and a concluded touch
 * returns the item to its slot.
 */
#include "game/rooms/hud/panel/ItemSpeaker.h"

#include "game/core/audio/SoundController.h"

REGISTER(ItemSpeaker)

void ItemSpeaker::OnTouch(const SharedTouch& touch) {
  onClick.Raise();
  ItemBehaviour::OnTouch(touch);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void ItemSpeaker::OnUpdate() {
  if (TouchConcluded()) ReturnToSlot();
}
