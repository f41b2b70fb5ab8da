/*
 * Ties the open room's managers together and passes requests on to them. OnCreate claims the
 * single instance, lets the base class set up and then subscribes, after which clicks, popups,
 * added coins, lost input and zoom resets reach the manager concerned. What must outlast a room
 * sits in a singleton of its own. The Christmas controller may be null, so the steps here that
 * merely pass by it test it first.
 */
#include "game/rooms/core/RoomBase.h"

#include "engine/base/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/InputManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/minigames/list/GamesManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/celebrations/birthday/BirthdayController.h"
#include "game/progression/celebrations/flyinghat/FlyingHatSequenceController.h"
#include "game/progression/christmas/ChristmasEventController.h"
#include "game/progression/christmas/tree/ToyChristmasTree.h"
#include "game/progression/collectables/CollectablesManager.h"
#include "game/progression/eggs/EggRewardsController.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomAreaData.h"
#include "game/rooms/door/RoomDoor.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/items/Painting.h"
#include "game/rooms/scenery/RoomBackgroundLoader.h"
#include "game/rooms/shop/ShopController.h"
#include "game/rooms/trash/TrashManager.h"
#include "game/skins/CustomizationSkinsManager.h"

REGISTER(RoomBase)

namespace {

// What one room leaves for the next.
struct RoomHandover : Singleton<RoomHandover> {
  bool returnedFromMinigame = false;
  AnimalTypes hatRecipientAnimal = AnimalTypes::None;
};

// MoveCameraTo takes this as the time for crossing the whole room, not for the actual distance to
// the door.
constexpr float DOOR_TRIP_TIME = 2.5f;

}  // namespace

bool RoomBase::ReturnedFromMinigame() { return RoomHandover::Instance().returnedFromMinigame; }
void RoomBase::SetReturnedFromMinigame(bool value) { RoomHandover::Instance().returnedFromMinigame = value; }
AnimalTypes RoomBase::HatRecipientAnimal() { return RoomHandover::Instance().hatRecipientAnimal; }
void RoomBase::SetHatRecipientAnimal(AnimalTypes kind) { RoomHandover::Instance().hatRecipientAnimal = kind; }

// These accessors dereference without a test, so the manager must be set by the time of the call.
CameraMovement& RoomBase::CameraMovement() const { return *camMovement; }
AnimalsManager& RoomBase::AnimalsManager() const { return *animalsManager; }
ItemsDisplayBase& RoomBase::ItemsDisplay() const { return *itemsDisplay; }
GiftsManager& RoomBase::GiftsManager() const { return *giftsManager; }
GamesManager& RoomBase::GamesManager() const { return *gamesManager; }
CollectablesManager& RoomBase::CollectablesManager() const { return *collectablesManager; }
ShopController& RoomBase::ShopController() const { return *shopController; }
PopupsManager& RoomBase::PopupsManager() const { return *popupsManager; }
RoomUIManager& RoomBase::UIManager() const { return *uiManager; }
CustomizationSkinsManager& RoomBase::CustomizationSkinsManager() const { return *customizationSkinsManager; }
TrashManager& RoomBase::TrashManager() const { return *trashManager; }
BirthdayController& RoomBase::BirthdayController() const { return *bdayController; }
FlyingHatSequenceController& RoomBase::FlyingHatSequenceController() const { return *flyingHatSequenceController; }
HoverFeedbackController& RoomBase::HoverFeedbackController() const { return *hoverFeedbackController; }

ChristmasConsumableGiftSequenceController& RoomBase::ConsumableGiftsSequenceController() const {
  // The controller is null outside the event, so a caller must know that the event is on before
  // asking.
  return christmasEventController->ConsumableGiftsSequenceController();
}

void RoomBase::OnLoaded() {
  for (const Asset<RoomAreaData>& area : roomAreasData) {
    // The lookup gives one record for a destination, so of two records for the same place at least
    // one is not the one found. Comparing addresses catches that without a separate set.
    if (FindAreaData(area->Room()) != &*area) throw BadContent("roomAreasData holds a place twice");
  }
}

void RoomBase::OnCreate() {
  // A room that does not get the claim stops here: it skips the base set-up and subscribes to
  // nothing, so no click is handled twice.
  if (!ClaimInstance()) return;
  AspectRatioManager::OnCreate();
  Subscribe();
}

void RoomBase::Subscribe() {
  // The camera keeps this function and calls it again whenever the bounds or the screen's shape
  // change, so EndStops has to answer from the room's state at that moment.
  camMovement->SetEndStops([room = Ref<const RoomBase>(*this)](const ViewFit& fit) { return room->EndStops(fit); });
  // A zoom reset goes through the same refresh as a change of the screen's shape.
  camMovement->OnZoomReset.Add(this, &RoomBase::UpdateAssets);
  popupsManager->OnShow.Add(this, &RoomBase::OnPopupShown);
  popupsManager->OnHide.Add(this, &RoomBase::OnPopupHidden);
  uiManager->OnMapButtonClick().Add(this, &RoomBase::ShowMapPopup);
  uiManager->OnGamesButtonClick().Add(this, [this] { gamesManager->ShowGames(); });
  uiManager->OnBackButtonClick().Add(this, &RoomBase::OnBack);
  InputManager::Instance().OnApplicationInputLoss.Add(
      this, [this] { uiManager->InteractableItemsManager().CancelInteraction(); });
  // Added coins may make a new egg affordable, so the shop checks again each time.
  uiManager->CoinsBar().OnCoinsAdded.Add(this, [this] { shopController->TryNotifyIfCanPurchaseNewEgg(); });
  uiManager->OnShopButtonClick().Add(this, [this] { shopController->ShowShop(); });
}

void RoomBase::UpdateAssets() {
  AspectRatioManager::UpdateAssets();
  camMovement->RecalculateCameraSize();
  animalsManager->ReinitializeAnimalSpineOptimisers();
  itemsDisplay->ReinitializeItemSpineOptimisers();
  if (christmasEventController) christmasEventController->UpdateOnAspectChange();
}

void RoomBase::OnItemLoaded(UnlockableItem& item) {
  // The event may have begun since the room was opened; then the tree's place stays bare until the next visit.
  if (auto* tree = dynamic_cast<ToyChristmasTree*>(&item); tree && christmasEventController) {
    christmasEventController->SetReferencesAndUnlockCalendar(*tree);
    tree->SetReferences(*popupsManager, christmasEventController->PartyController());
  }
  // This comes last so that a Christmas tree already has its references when its Init runs.
  // Without the event, a tree gets Init alone.
  item.Init();
}

void RoomBase::SetRoomDoor(::RoomDoor& door) {
  roomDoor = door;
  // The map button is switched on as soon as the room has a door.
  TryActivateMapPopup();
}

void RoomBase::MoveCameraToDoor(EaseType ease, void (*onArrival)(::RoomDoor&)) {
  // The door must be set before the call, and it is read again on arrival. Naming the room as
  // owner drops the callback if the room has gone by then. A refused move completes at once, so
  // onArrival can run with the camera still elsewhere.
  camMovement->MoveCameraTo(roomDoor->Object().Position().x, DOOR_TRIP_TIME,
                            {.ease = ease, .owner = this, .onComplete = [this, onArrival] { onArrival(*roomDoor); }});
}

void RoomBase::TryShowKitchenDoorHint() {
  // True means that the hint is still wanted. The exchange comes before the door test, so the
  // request is used up even when there is no door, and a later call does not show it.
  if (std::exchange(TempDataManager::Instance().IsKitchenDoorHintShown, false) && roomDoor) {
    MoveCameraToDoor(EaseType::easeOutSine, [](::RoomDoor& door) { door.ShowHint(); });
  }
}

void RoomBase::AddCoinsFromWorld(int coins, Vec3 position, Ref<GameObject> parent) {
  // The player is paid before the coin flies, so the saved sum does not wait for the coin to land.
  PlayerDataManager::Instance().AddCoins(coins);
  uiManager->CoinsBar().SpawnCoin({Vec2(GameCamera().WorldToScreen(position)), 0}, parent);
}

void RoomBase::AddHatchReward(Vec3 position) {
  AddCoinsFromWorld(giftsManager->HatchReward(), position, uiManager->Object());
}

Ref<GameObject> RoomBase::CreateCoinInstance(Vec3 position) {
  // The coin is made as a piece of trash, and the trash manager may give none; the caller then
  // gets null.
  const Ref<TrashBehaviour> coin = trashManager->CreateCoinTrash(position);
  return coin ? Ref<GameObject>(coin->Object()) : nullptr;
}

void RoomBase::SpawnStarParticles(Vec3 position) {
  Instantiate(starEffect, {.position = position - Math::FORWARD});
  // The sound asks to be exempt from the muting during a scene transition.
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen, {.ignoreSceneTransitionMuting = true});
}

// The second room would take the toy's number for one of its own toys.
void RoomBase::CreateItemLevelGift(UnlockableItemType toy) {
  if (roomID != RoomID::Main) return;
  // The enum's value doubles as the toy's index in the display and in the gift, so changing those
  // values changes which toy is given.
  const int index = static_cast<int>(toy);
  // A toy that is in the room already yields no record, and so no gift.
  if (const Asset<ToyDataBase> record = itemsDisplay->TryGetUnloadedAreaItemData(index, RoomAreas::Room)) {
    giftsManager->CreateItemLevelGift(*record, index, RoomAreas::Room);
  }
}

Ref<PopupController> RoomBase::ShowPopup(Popups type) { return popupsManager->ShowPopup(type); }

void RoomBase::ShowMapPopup() {
  ShowPopup(Popups::Map);
  // The click sounds for whoever opens the map this way, not just for the button.
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void RoomBase::OnPopupShown() {
  HideNotifications();
  uiManager->InteractableItemsManager().DeactivateNoDecorateGroup();
  // A creature still held by a finger would otherwise stay in the air behind the popup.
  InputManager::Instance().DropAllDraggingAnimals();
}

// Only the group comes back here. The badges stay hidden until a later check shows them again.
void RoomBase::OnPopupHidden() { uiManager->InteractableItemsManager().ActivateNoDecorateGroup(); }

void RoomBase::TryShowNotifications() {
  shopController->TryNotifyIfCanPurchaseNewEgg();
  gamesManager->TryShowNotification();
}

void RoomBase::HideNotifications() {
  shopController->EggNotification()->Hide();
  gamesManager->GamesNotification().Hide();
}

void RoomBase::TryActivateFoodUI() { uiManager->InteractableItemsManager().TryShowFoodBox(); }

void RoomBase::TryActivateMapPopup() { uiManager->ToggleMapButton(true); }

// The coroutine holds its own copies of both arguments, so they outlive the caller, but whatever
// the action captures by reference or pointer must last through the delay. An empty action just
// waits.
Routine RoomBase::DelayAction(float delay, std::function<void()> action) {
  co_await Seconds(delay);
  if (action) action();
}

void RoomBase::UpdateTeleportStatus(AnimalTypes kind) const {
  // Without a shop the update is dropped, not kept for later.
  if (shopController) shopController->UpdateTeleportStatus(kind);
}
