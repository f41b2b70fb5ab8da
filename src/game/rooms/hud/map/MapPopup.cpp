/*
 * Fills the map's buttons with the places on offer, decides which of them are locked, and acts on
 * a tap. Init stores the areas and builds the list of locks; each OnEnable then filters the areas
 * and pairs them with the buttons by index. A tap comes back through OnMapButtonClick, which runs
 * the lock's action, pans within the selected room, or leaves for another one. Init has to come
 * before the opening that should show its places, since OnEnable reads what it stored.
 */
#include "game/rooms/hud/map/MapPopup.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomAreaData.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/map/MapPopupAreaButton.h"

REGISTER(MapPopup)

namespace {

constexpr RoomDestination MAIN_ROOM{RoomID::Main, RoomAreas::Room};
constexpr RoomDestination KITCHEN{RoomID::Second, RoomAreas::Kitchen};
constexpr RoomDestination BEACH{RoomID::Second, RoomAreas::Beach};
constexpr float PAN_TIME = 2;

bool IsKitchenLocked() { return !PlayerDataManager::Instance().IsSecondRoomAreaUnlocked(RoomAreas::Kitchen); }

void ToggleTopBars(bool isOn) {
  if (const Ref<RoomBase> room = RoomBase::Current()) room->UIManager().ToggleTopBars(isOn);
}

// A gift that waits there, or else the view where a visit begins.
float PointOfInterest(const RoomBase& room, const RoomAreaData& area) {
  const std::vector<SharedGift>& gifts = GiftsDataManager::Instance().Gifts();
  const auto gift = std::ranges::find(gifts, area.Room(), &GiftData::Destination);
  // Only the first gift bound for the place counts, and one without an object falls through to the
  // starting view.
  if (gift != gifts.end() && (*gift)->go) return (*gift)->go->Position().x;
  const ViewFit fit = room.CameraMovement().Fit();
  return room.PlaceView(fit, area.InitialCameraPosition(fit.halfWidth));
}

}  // namespace

void MapPopup::Init(std::vector<Asset<RoomAreaData>> areas) {
  roomAreasData = std::move(areas);
  // A tap on the map's button opens it at once: its places' pictures do not wait to be decoded then.
  for (const Asset<RoomAreaData>& area : roomAreasData) {
    for (const Asset<Sprite>& sprite : {area->LoadInnerButtonSprite(), area->LoadBorderSprite()}) {
      if (sprite) sprite->GetTexture()->KeepAtHand();
    }
  }
  // Lets Init run again without doubling the locks.
  mapButtonLockStates.clear();
  // The entry is made only if the kitchen is locked now, but its condition is asked again on each
  // opening, so an unlock after Init shows at the next one.
  if (IsKitchenLocked()) {
    AddLockState(KITCHEN, MapButtonLockStates::KitchenDoorLocked, IsKitchenLocked, [this] { ShowKitchenDoorHint(); });
  }
}

const RoomAreaData& MapPopup::AreaOf(RoomDestination place) const {
  const auto found = std::ranges::find(roomAreasData, place, &RoomAreaData::Room);
  // Throws instead of returning null, so callers use the result unchecked. A locked kitchen that
  // is missing from the areas therefore fails already in Init.
  if (found == roomAreasData.end()) throw BadContent("the map lacks the area " + EnumName(place.area));
  return **found;
}

void MapPopup::AddLockState(RoomDestination place, MapButtonLockStates type, std::function<bool()> condition,
                            std::function<void()> onClickAction) {
  const std::vector<MapButtonLockSprite>& icons = AreaOf(place).LockSprites();
  const auto icon = std::ranges::find(icons, type, &MapButtonLockSprite::state);
  if (icon == icons.end()) throw BadContent("the map lacks a lock icon for " + EnumName(type));
  mapButtonLockStates.push_back({place, *icon, std::move(condition), std::move(onClickAction)});
}

void MapPopup::OnCreate() {
  exitButton->onClick.Add(this, &MapPopup::Close);
  for (const Ref<MapPopupAreaButton>& button : mapButtons) {
    button->OnRoomAreaSelected.Add(this, &MapPopup::OnMapButtonClick);
  }
}

void MapPopup::OnEnable() {
  PopupController::OnEnable();
  // Copied and filtered afresh on each opening, so a place that has come on offer since then
  // appears. The order stays that of roomAreasData.
  places = roomAreasData;
  std::erase_if(places, [](const Asset<RoomAreaData>& area) { return !area->IsShownOnMap(); });
  // With five buttons and three places, PlaceCount() is 3 and the last two buttons are left alone.
  for (size_t i = 0; i < PlaceCount(); ++i) {
    mapButtons[i]->Object().SetActive(true);
    mapButtons[i]->SetData(*places[i]);
    // After SetData, because the locks are matched by the button's room.
    UpdateLock(*mapButtons[i]);
  }
  ToggleTopBars(false);
}

void MapPopup::OnDisable() {
  PopupController::OnDisable();
  // Places change only in OnEnable, so this count covers the same buttons that were turned on
  // there.
  for (size_t i = 0; i < PlaceCount(); ++i) mapButtons[i]->Object().SetActive(false);
  ToggleTopBars(true);
}

void MapPopup::OnDestroy() {
  // Covers the areas that the map did not offer too, since Init loads the pictures of them all.
  for (const Asset<RoomAreaData>& area : roomAreasData) area->UnloadButtonSprites();
}

void MapPopup::UpdateLock(MapPopupAreaButton& button) const {
  for (const MapButtonLockState& lock : mapButtonLockStates) {
    if (lock.place != button.Room() || !lock.condition()) continue;
    // The icon goes first: SetLockState starts the pulse from the icon's scale and animation flag.
    button.SetLockIcon(lock.sprite);
    button.SetLockState(lock.sprite.state);
    return;
  }
  button.SetLockState(MapButtonLockStates::None);
}

void MapPopup::OnMapButtonClick(MapPopupAreaButton& button) {
  const RoomDestination place = button.Room();
  TrackingManager::Instance().TrackMapPopupButton(place, button.State() == MapButtonLockStates::None);
  // Matched by the state that the button wears, without asking the condition again, so a tap acts
  // on what the player sees. An open button wears None, which no entry has.
  const auto lock = std::ranges::find_if(mapButtonLockStates, [&](const MapButtonLockState& candidate) {
    return candidate.place == place && candidate.sprite.state == button.State();
  });
  if (lock != mapButtonLockStates.end()) {
    lock->onClickAction();
  } else if (place.room == TempDataManager::Instance().SelectedRoom.room) {
    // Only the room is compared, not the area. The kitchen and the beach are both in
    // RoomID::Second, so going from one to the other pans the camera and loads no scene.
    PanTo(place);
  } else {
    LeaveFor(place);
  }
}

void MapPopup::PanTo(RoomDestination place) {
  if (const Ref<RoomBase> room = RoomBase::Current()) {
    ::CameraMovement& camera = room->CameraMovement();
    camera.MoveCameraTo(PointOfInterest(*room, AreaOf(place)), PAN_TIME, {.ease = EaseType::easeInOutSine});
  }
  Close();
}

void MapPopup::LeaveFor(RoomDestination place) {
  TempDataManager& temp = TempDataManager::Instance();
  temp.AnimalForCameraFocus = AnimalTypes::None;
  temp.SelectedAnimalForMovingBetweenRooms = AnimalTypes::None;
  temp.UsedAnimalToMoveBetweenRooms = false;
  // Raised before the room is looked for, so listeners hear of the choice in either case. Without
  // a current room this is the last step.
  OnMapBtnClick.Raise(place);
  const Ref<RoomBase> room = RoomBase::Current();
  if (!room) return;
  if (place.room == RoomID::CatRoom) room->SetAnimalForCatRoom();
  room->ToRoomScene(place);
}

// Away from the door, the hint is left for the main room to show as it opens. The cat room is left by its own way,
// which keeps what it must and lets go of its visitor's pictures.
void MapPopup::ShowKitchenDoorHint() {
  TempDataManager& temp = TempDataManager::Instance();
  temp.IsKitchenDoorHintShown = true;
  if (temp.SelectedRoom.room == RoomID::CatRoom) return OnMapBtnClick.Raise(MAIN_ROOM);
  if (temp.SelectedRoom == BEACH) {
    SceneTransitionController& transition = SceneTransitionController::Instance();
    transition.ShowLoadingScreen({this, [&transition] { transition.StartSceneLoad(Scenes::MainRoom); }});
    temp.SelectedRoom = MAIN_ROOM;
  } else if (const Ref<RoomBase> room = RoomBase::Current()) {
    room->TryShowKitchenDoorHint();
  }
  Close();
}
