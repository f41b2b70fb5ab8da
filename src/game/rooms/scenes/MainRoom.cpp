#include "game/rooms/scenes/MainRoom.h"

#include "engine/platform/files/Preferences.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/collectables/CollectablesManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/progression/portal/PortalController.h"
#include "game/progression/trophies/Trophies.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/door/RoomDoor.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/scenes/SecondRoom.h"
#include "game/rooms/shop/ShopController.h"
#include "game/toys/ball/ToyBall.h"
#include "game/toys/tunnel/ToyTunnel.h"

REGISTER(MainRoom)

namespace {

// The demasking machine's box has been put out; the machine has been placed.
constexpr const char* CLOTHES_RACK_UNLOCKED = "ClothesRackUnlocked";
constexpr const char* CLOTHES_RACK_OWNED = "ClothesRackOwned";
// A trophy has been won since the last visit.
constexpr const char* SCROLL_TO_TROPHY = "scrollToTrophy";
// How long a creature home in a new mask is looked at before the view goes to the box that came with it.
constexpr float NEW_MASK_SHOW_TIME = 2.5f;
constexpr float BOX_TRIP_TIME = 3;
// How far from the screen's edge the middles of the creature and of the box must stay to be seen whole.
constexpr float WHOLE_IN_VIEW = 2;
constexpr float BESIDE_THE_BOX = 2.6f;

}  // namespace

void MainRoom::OnStart() {
  RoomBase::OnStart();
  TempDataManager::Instance().AnimalMergingInProgress = AnimalTypes::None;
  GameStarted();
}

void MainRoom::GameStarted() {
  Preferences& preferences = Preferences::Instance();
  if (preferences.GetInt(GAME_LAUNCHED_PREFS) != 1) preferences.SetInt(GAME_LAUNCHED_PREFS, 1);
  trophies->InitTrophies();
  InitPaintings();
  homecoming = HatRecipientAnimal();
  RoomBase::GameStarted();
  TryScrollToPaintings();
  TryScrollToTrophies();
  TryShowKitchenDoorHint();
  HideLoadingScreen([this] {
    if (!TryDoSecondRoomUnlockSequence()) TryShowNewClothesRackBox();
  });
}

void MainRoom::OnAnimalSpawnCompleted() {
  TryInitClothesRackGift();
  RoomBase::OnAnimalSpawnCompleted();
}

// The machine that takes masks off is given once, when a creature first comes home with one.
void MainRoom::TryInitClothesRackGift() {
  if (SavedDataHelper::GetBool(CLOTHES_RACK_OWNED) || SavedDataHelper::GetBool(CLOTHES_RACK_UNLOCKED)) return;
  const auto record = ItemsDisplay().TryGetSpecialItemData(SpecialUnlockableItems::DemaskingMachine);
  const auto wearsMask = [](const Ref<AnimalBehaviour>& animal) { return animal->DoesMaskExist(); };
  if (!record || std::ranges::none_of(AnimalsManager().Animals(), wearsMask)) return;
  SavedDataHelper::SetBool(CLOTHES_RACK_UNLOCKED, true);
  GiftsManager().CreateGift(GiftboxType::ClothesRack, *record, RoomAreas::Room, true);
  ExtendRoom(true);
  if (homecoming != AnimalTypes::None)
    clothesRackBoxX = record->ToyPosition().x;
  else
    SetCameraX(record->ToyPosition().x);
}

// Once the child has seen the creature in its new mask, and unless a finger has taken the view elsewhere.
void MainRoom::TryShowNewClothesRackBox() {
  const std::optional<float> x = std::exchange(clothesRackBoxX, std::nullopt);
  if (!x) return;
  StartRoutine(DelayAction(NEW_MASK_SHOW_TIME, [this, x] {
    if (CameraMovement().IsDragging()) return;
    CameraMovement().MoveCameraTo(BoxTripEnd(*x), BOX_TRIP_TIME, {.ease = EaseType::easeInOutSine, .owner = this});
  }));
}

// The view ends on the box and on the creature in its new mask, both whole. One too far away to be seen with it, and
// free to go, walks over to stand beside it.
float MainRoom::BoxTripEnd(float box) {
  const Ref<AnimalBehaviour> animal = AnimalsManager().FindAnimalByType(homecoming);
  if (!animal) return box;
  const float half = CameraMovement().CameraHalfWidth();
  const Vec3 place = animal->Object().Position();
  float gap = box - place.x;
  if (std::abs(gap) + 2 * WHOLE_IN_VIEW > 2 * half) {
    if (animal->State() != AnimalState::Walking && animal->State() != AnimalState::Waiting) return box;
    gap = std::copysign(BESIDE_THE_BOX, gap);
    animal->SetWalkstate({box - gap, place.z});
  }
  return box - gap / 2;
}

void MainRoom::TryScrollToTrophies() {
  const Ref<GameObject> newest = trophies->Newest();
  if (SavedData::GetInt(SCROLL_TO_TROPHY) != 1 || !newest) return;
  SavedData::SetInt(SCROLL_TO_TROPHY, 0);
  ShowOff(newest->Position(), trophies->ShowOffCameraX());
}

bool MainRoom::RoomDoorVisible() const { return RoomDoor() && RoomDoor()->Object().Position().x > RoomEdgeLeft(); }

bool MainRoom::TryDoSecondRoomUnlockSequence() {
  if (!RoomDoorVisible() || PlayerDataManager::Instance().KitchenDoorState() != RoomDoorState::Locked ||
      !AnimalDataManager::Instance().AnimalExists(SecondRoom::UNLOCKING_ANIMAL, AnimalLifeTypes::Adult)) {
    return false;
  }
  RoomDoor()->StopHint();
  MoveCameraToDoor(EaseType::easeOutQuad, [](::RoomDoor& door) { door.StartUnlockSequence(); });
  return true;
}

void MainRoom::OnItemLoaded(UnlockableItem& item) {
  if (auto* door = dynamic_cast<::RoomDoor*>(&item)) {
    door->SetNotificationReference(ShopController().EggNotification());
    SetRoomDoor(*door);
  }
  if (auto* ball = dynamic_cast<ToyBall*>(&item)) AnimalsManager().AddBallReferences(ball);
  if (dynamic_cast<ToyTunnel*>(&item)) CreatePermanentExtension(item.RoomBoundsExtension());
  if (auto* portal = dynamic_cast<PortalController*>(&item)) {
    portal->SetWorldObjectReferences(CollectablesManager().PortalStarsCollectableController());
  }
  RoomBase::OnItemLoaded(item);
}

bool MainRoom::ShouldLoadSpecialItem(const SpecialUnlockableToyData& itemData) const {
  switch (itemData.ToyType()) {
    case SpecialUnlockableItems::KitchenDoor: return true;
    case SpecialUnlockableItems::DemaskingMachine: return SavedDataHelper::GetBool(CLOTHES_RACK_OWNED);
    case SpecialUnlockableItems::PortalToy:
      return PlayerDataManager::Instance().PortalState() != PortalStates::Unavailable;
    case SpecialUnlockableItems::ChristmasTree:
      return ChristmasEventDataManager::Instance().IsChristmasEventEnabled() &&
             AnimalDataManager::Instance().GetAnimalsCount(AnimalLifeTypes::Adult) > 0;
    default: return false;
  }
}

Vec2 MainRoom::GetRoomWidth(bool includeRoomExtensions) const {
  const Vec2 span = RoomBase::GetRoomWidth(includeRoomExtensions);
  const Vec2 shelf = glm::trunc(trophies->GetMinMax());
  return LimitToMaxSize({std::min(span.x, shelf.x), std::max(span.y, shelf.y)});
}

// The first trip to a game or an activity ends a new player's head start.
void MainRoom::OnMiniGamePlay() {
  RoomBase::OnMiniGamePlay();
  if (SavedData::GetInt(TUTORIAL_MODE) != 0) return;
  TempDataManager::Instance().TutorialMode = false;
  SavedData::SetInt(TUTORIAL_MODE, 1);
}
