/*
 * Holds what the dress-up toys share: the badge, the blocking of room input and the choice of the
 * animal to dress. BeginEquip takes the badge away and blocks camera and input; derived toys call
 * SelectAnimalForDressUp before they change scene.
 */
#include "game/toys/wardrobe/WardrobeToyBase.h"

#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/InputManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/progression/badges/NotificationController.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(WardrobeToyBase)

void WardrobeToyBase::OnEnable() { notification->InitNotification(EnumName(location), NotificationType::Clothes); }

void WardrobeToyBase::OnTouch(const SharedTouch& touch) {
  // Touches reach the base only while no creature is using the toy.
  if (State() == ToyState::Empty) SpineToyBase::OnTouch(touch);
}

void WardrobeToyBase::BeginEquip(AnimalBehaviour& obj) {
  notification->TryRemoveNotification();
  SetRoomTouchable(false);
  SpineToyBase::BeginEquip(obj);
}

void WardrobeToyBase::SetRoomTouchable(bool isTouchable) {
  RoomBase::Instance().CameraMovement().SetEnabled(isTouchable);
  InputManager::Instance().SetEnabled(isTouchable);
}

// Reads animal, so the creature must still be set when this is called.
void WardrobeToyBase::SelectAnimalForDressUp() const {
  TempDataManager::Instance().SelectedAnimalForActivity = animal->AnimalType();
  AnimalSkinsManager::Instance().SetSkinToKeepLoaded(animal->AnimalType());
}
