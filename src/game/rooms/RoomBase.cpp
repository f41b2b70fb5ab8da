/*
 * Gives other code its way to the room's camera, popups and feedback, and keeps the camera in step
 * with the screen. While the room is enabled, the end of a zoom makes it run UpdateAssets again.
 * What must outlast the room itself is kept in RoomHandover, behind static accessors.
 */
#include "game/rooms/RoomBase.h"

#include "engine/base/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/core/audio/SoundController.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/InputManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/CameraMovement.h"
#include "game/rooms/RoomAreaData.h"
#include "game/rooms/RoomUIManager.h"
#include "game/rooms/shop/ShopController.h"
#include "game/skins/CustomizationSkinsManager.h"

REGISTER(RoomBase)

namespace {

// What one room leaves for the next.
struct RoomHandover : Singleton<RoomHandover> {
  // Cleared by OnAnimalSpawnCompleted, at the end of the next room's start-up.
  bool returnedFromMinigame = false;
  AnimalTypes hatRecipientAnimal = AnimalTypes::None;
};

}  // namespace

bool RoomBase::ReturnedFromMinigame() { return RoomHandover::Instance().returnedFromMinigame; }
void RoomBase::SetReturnedFromMinigame(bool value) { RoomHandover::Instance().returnedFromMinigame = value; }
AnimalTypes RoomBase::HatRecipientAnimal() { return RoomHandover::Instance().hatRecipientAnimal; }
void RoomBase::SetHatRecipientAnimal(AnimalTypes kind) { RoomHandover::Instance().hatRecipientAnimal = kind; }

CameraMovement& RoomBase::CameraMovement() const { return *camMovement; }
PopupsManager& RoomBase::PopupsManager() const { return *popupsManager; }
HoverFeedbackController& RoomBase::HoverFeedbackController() const { return *hoverFeedbackController; }

void RoomBase::OnLoaded() {
  for (const Asset<RoomAreaData>& area : roomAreasData) {
    // When two areas name the same place, the lookup can lead to only one of them, so the other
    // fails this comparison of addresses.
    if (FindAreaData(area->Room()) != &*area) throw BadContent("roomAreasData holds a place twice");
  }
}

void RoomBase::OnCreate() {
  // A room that does not get the instance skips the base's set-up.
  if (ClaimInstance()) AspectRatioManager::OnCreate();
}

void RoomBase::OnEnable() {
  AspectRatioManager::OnEnable();
  // While zoomed, the camera neither takes a new base size nor moves in RecalculateCameraSize, so
  // a change of screen in that time is made up for here. OnDisable removes the listener by the
  // same owner.
  camMovement->OnZoomReset.Add(this, &RoomBase::UpdateAssets);
}

void RoomBase::OnDisable() {
  AspectRatioManager::OnDisable();
  camMovement->OnZoomReset.Remove(this);
}

void RoomBase::UpdateAssets() {
  AspectRatioManager::UpdateAssets();
  // Comes last because it reads the camera's size and aspect as they stand at that moment.
  camMovement->RecalculateCameraSize();
}

void RoomBase::SpawnStarParticles(Vec3 position) {
  Instantiate(starEffect, {.position = position - Math::FORWARD});
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen, {.ignoreSceneTransitionMuting = true});
}

Ref<PopupController> RoomBase::ShowPopup(Popups type) { return popupsManager->ShowPopup(type); }

void RoomBase::ShowMapPopup() {
  ShowPopup(Popups::Map);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

// The action is taken by value, so it lives in the routine through the wait. An empty one is
// allowed and does nothing.
Routine RoomBase::DelayAction(float delay, std::function<void()> action) {
  co_await Seconds(delay);
  if (action) action();
}
void RoomBase::OnItemLoaded(UnlockableItem&) {}
