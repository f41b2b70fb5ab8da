/*
 * Starts the second room along one of two paths and fits its toys to it as they load. OnStart goes
 * through StartWithKitchen when the kitchen area is unlocked, and otherwise calls GameStarted. The
 * teleport tutorial holds back the egg rewards and the kitchen gift; OnTeleportTutorialComplete
 * saves the completed flag and then runs those steps again. Saved flags see to it that a gift's
 * box is made once, and ShouldLoadSpecialItem reads the kitchen's claimed flag to decide whether
 * the toy itself belongs in the room.
 */
#include "game/rooms/scenes/SecondRoom.h"

#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/minigames/merge/MergeDataManager.h"
#include "game/progression/celebrations/birthday/BirthdayController.h"
#include "game/progression/celebrations/flyinghat/FlyingHatSequenceController.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/door/RoomDoor.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/items/ItemsDisplaySecondRoom.h"
#include "game/rooms/shop/ShopController.h"
#include "game/rooms/tutorial/TeleportTutorial.h"
#include "game/toys/bathroom/ToyBathtub.h"
#include "game/toys/easel/ToyEasel.h"
#include "game/toys/icecream/ToyIceCreamTable.h"
#include "game/toys/kitchen/ToyKitchen.h"
#include "game/toys/pool/BeachPoolController.h"
#include "game/toys/smoothie/ToySmoothieMaker.h"
#include "game/toys/vacuum/ToyVacuum.h"
#include "game/toys/vacuum/VacuumingZoneManager.h"
#include "game/toys/washer/SkipWashingPopup.h"

REGISTER(SecondRoom)

namespace {

constexpr float TUTORIAL_DELAY = 1;

// A toy that comes in a box, once. The room notes that the box has been put out, and the toy that it has been placed.
struct OneTimeGift {
  SpecialUnlockableItems toy;
  GiftboxType box;
  RoomAreas area;
  const char* availableKey;
  const char* claimedKey;
};

constexpr OneTimeGift KITCHEN{SpecialUnlockableItems::Kitchen, GiftboxType::Kitchen, RoomAreas::Kitchen,
                              ToyKitchen::KITCHEN_AVAILABLE_KEY, ToyKitchen::KITCHEN_CLAIMED_KEY};
constexpr OneTimeGift BEACH_BED{SpecialUnlockableItems::BeachBed, GiftboxType::BeachBed, RoomAreas::Beach,
                                "BeachBedAvailable", "BeachBedClaimed"};

void TryGive(const OneTimeGift& gift, const RoomBase& room) {
  if (SavedDataHelper::GetBool(gift.claimedKey) || SavedDataHelper::GetBool(gift.availableKey)) return;
  const auto record = room.ItemsDisplay().TryGetSpecialItemData(gift.toy);
  // Without a record for the toy nothing is saved, so a later call can still give the gift.
  if (!record) return;
  SavedDataHelper::SetBool(gift.availableKey, true);
  room.GiftsManager().CreateGift(gift.box, *record, gift.area, true);
}

bool IsKitchenOpen() { return PlayerDataManager::Instance().IsSecondRoomAreaUnlocked(RoomAreas::Kitchen); }
bool IsTutorialCompleted() { return PlayerDataManager::Instance().CompletedTeleportingTutorial(); }

}  // namespace

void SecondRoom::OnLoaded() {
  RoomBase::OnLoaded();
  // KitchenArea() takes the front of this list without a check, so an empty list has to be refused
  // here.
  if (RestricedAreas().empty()) throw BadContent("restricedAreas must begin with the kitchen's strip");
}

void SecondRoom::OnStart() {
  // OnItemLoaded gives this manager's path points to the vacuum, so it is set up before LoadItems
  // runs.
  vacuumingZoneManager->Init();
  RoomBase::OnStart();
  InitPaintings();
  if (IsKitchenOpen()) {
    StartWithKitchen();
  } else {
    GameStarted();
  }
  TryInitKitchenGift();
  TryInitBeachBedGift();
  beachPoolController->Init();
  TryScrollToPaintings();
  // Comes last on both paths, so that the setup above has run behind the loading screen.
  HideLoadingScreen();
}

void SecondRoom::StartWithKitchen() {
  PrepareForAnimalSpawn();
  SoundController::Instance().FadeInSFX();
  LoadItems();
  // The tutorial chooses who is in the room, and nobody may be added behind its back.
  if (!IsTutorialCompleted()) AnimalBalancer::Instance().OnMovedToNewRoom();
  InitializeMapPopup();
  SetMaxAnimalCount();
  // With the tutorial behind the player, the same call waits until SetMaxAnimalCount has run.
  if (IsTutorialCompleted()) AnimalBalancer::Instance().OnMovedToNewRoom();
  // Must come before the last step of this method: OnAnimalSpawnCompleted asks the tutorial
  // whether it is running to decide about the games button.
  teleportTutorial->TryStartTeleportingTutorial(TUTORIAL_DELAY);
  LoadAnimals();
  InitCollectableControllers();
  OnAnimalSpawnCompleted();
}

// The teleport tutorial keeps every button but the shop's away until it ends.
void SecondRoom::OnAnimalSpawnCompleted() {
  RoomBase::OnAnimalSpawnCompleted();
  // Follows the base call, so that the button ends up hidden whatever that call did with it.
  if (teleportTutorial->IsRunning()) UIManager().ToggleGamesButton(false);
}

void SecondRoom::InitCollectableControllers() {
  // During the tutorial this does nothing; OnTeleportTutorialComplete calls it again once the flag
  // is set.
  if (!IsTutorialCompleted()) return;
  InitEggRewards();
  TempDataManager& session = TempDataManager::Instance();
  // ShopController::GoToFoodGame leaves a kind here before it starts the game. Entering this room
  // afterwards forgets it.
  session.SelectedLockedAnimalForHint = AnimalTypes::None;
  session.IsBeachLockHintShown = false;
}

void SecondRoom::TryInitKitchenGift() {
  // Called both at the start and at the tutorial's end. The flags in TryGive keep the second call
  // from making another box.
  if (IsTutorialCompleted()) TryGive(KITCHEN, *this);
}

void SecondRoom::TryInitBeachBedGift() { TryGive(BEACH_BED, *this); }

void SecondRoom::ShowSteamParticlesInPool() const { beachPoolController->SpawnSteamParticles(GameParent()); }

bool SecondRoom::IsInPool(Vec3 position) const { return beachPoolController->IsAnimalWithinPoolBounds(position); }

void SecondRoom::UnloadAssetsAndGoToScene() {
  beachPoolController->Unload();
  RoomBase::UnloadAssetsAndGoToScene();
}

void SecondRoom::OnTeleportTutorialComplete() {
  RoomUIManager& ui = UIManager();
  ui.InteractableItemsManager().TryShowAll();
  ui.ToggleAllButtons(true);
  ui.ToggleTopBars(true);
  // The old listeners go first, so that a tap opens the shop and does not also do what they did.
  ui.OnShopButtonClick().RemoveAll();
  ui.OnShopButtonClick().Add(this, [this] { ShopController().ShowShop(); });
  CameraMovement().SetEnabled(true);
  AnimalsManager().ToggleBabyAnimals(true);
  RoomDoor()->TouchCollider().SetEnabled(true);
  // Has to be set before the calls below: InitCollectableControllers and TryInitKitchenGift return
  // early while it is false, and ShouldLoadSpecialItem refuses the Christmas tree.
  PlayerDataManager::Instance().SetCompletedTeleportingTutorial(true);
  ItemsDisplay().DisplayItems();
  LoadChristmasEventDecorations();
  InitCollectableControllers();
  TryInitKitchenGift();
}

void SecondRoom::OnItemLoaded(UnlockableItem& item) {
  // Inside this class the plain name RoomDoor finds the member function, so the type needs the
  // leading colons.
  if (auto* door = dynamic_cast<::RoomDoor*>(&item)) {
    door->SetLeadsToRoom(RoomID::Main);
    door->SetBackgroundImage(roomDoorBackround);
    SetRoomDoor(*door);
  }
  // These three toys need floor beyond the room's usual bounds, and the room keeps the added width
  // for good.
  if (dynamic_cast<ToyEasel*>(&item) || dynamic_cast<ToyIceCreamTable*>(&item) ||
      dynamic_cast<ToySmoothieMaker*>(&item)) {
    CreatePermanentExtension(item.RoomBoundsExtension());
  }
  if (auto* vacuum = dynamic_cast<ToyVacuum*>(&item)) vacuum->InitPath(vacuumingZoneManager->GetPathPoints());
  if (auto* bath = dynamic_cast<ToyBathtub*>(&item)) bath->SetWindowFogRenderer(windowFog);
  if (auto* kitchen = dynamic_cast<ToyKitchen*>(&item)) ShareFloorWithParties(*kitchen);
  RoomBase::OnItemLoaded(item);
}

void SecondRoom::ShareFloorWithParties(ToyKitchen& kitchen) {
  kitchen.OnToyEntered.Add(this, &SecondRoom::ResetSequenceItemsInPosition);
  // Makes a callback that takes the party's x and switches the marker only if the kitchen is
  // nearer than EVENT_POSITION_RANGE. It holds the kitchen by reference, so it must not be called
  // after the kitchen is gone.
  const auto toggleHover = [&kitchen](bool isShown) {
    return [&kitchen, isShown](float x) {
      if (std::abs(x - kitchen.Object().Position().x) < SequenceControllerBase::EVENT_POSITION_RANGE)
        kitchen.ToggleHoverGameObject(isShown);
    };
  };
  BirthdayController().AddSequenceCallbacks(&kitchen, toggleHover(false), toggleHover(true));
  FlyingHatSequenceController().AddSequenceCallbacks(&kitchen, toggleHover(false), toggleHover(true));
}

void SecondRoom::ResetSequenceItemsInPosition(float x) {
  // The x comes from the kitchen's OnToyEntered. Both kinds of party are asked, as either may have
  // balloons there.
  BirthdayController().TryResetBalloonsInPosition(x);
  FlyingHatSequenceController().TryResetBalloonsInPosition(x);
}

void SecondRoom::OpenWatchAdToSkipWashing(ToyWashingMachine& machine) {
  const auto popup = PopupsManager().TryShowPopup<SkipWashingPopup>(Popups::WatchAdToSkipWashing);
  // When the popup could not be shown there is neither a click sound nor anything to set up.
  if (!popup) return;
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  popup->Init(machine);
}

void SecondRoom::UpdateAssets() {
  RoomBase::UpdateAssets();
  // The kitchen is absent until its gift has been claimed, so the lookup may find nothing.
  if (const auto kitchen = ItemsDisplay().GetItem<ToyKitchen>()) kitchen->OnCameraAspectChange(CurrentAspect());
}

bool SecondRoom::ShouldLoadSpecialItem(const SpecialUnlockableToyData& itemData) const {
  const auto has = [this](SecondRoomUnlockableItemType toy) {
    // The cast is to a reference: a display of another type throws std::bad_cast instead of giving
    // null.
    return dynamic_cast<const ItemsDisplaySecondRoom&>(ItemsDisplay()).IsMergeGameUnlockableItemUnlocked(toy);
  };
  switch (itemData.ToyType()) {
    case SpecialUnlockableItems::BeachBed:
    case SpecialUnlockableItems::BeachWardrobe: return true;
    case SpecialUnlockableItems::KitchenDoor: return IsKitchenOpen();
    // The cat house stands in the kitchen, which is the room's only once its gift has been opened.
    case SpecialUnlockableItems::CatRoom:
    case SpecialUnlockableItems::Kitchen: return SavedDataHelper::GetBool(KITCHEN.claimedKey);
    case SpecialUnlockableItems::Easel:
      // One unlocked painting is enough, and so is the smoothie maker without any painting.
      return IsAnyPaintingUnlocked() || has(SecondRoomUnlockableItemType::SmoothieMaker);
    case SpecialUnlockableItems::MermaidBed:
      // At merge level 1 the bed needs the octopus; from level 2 on it loads without it.
      return MergeDataManager::Instance().MergeGameLevel() > 1 || has(SecondRoomUnlockableItemType::Octopus);
    case SpecialUnlockableItems::ChristmasTree:
      return IsTutorialCompleted() && ChristmasEventDataManager::Instance().IsChristmasEventEnabled();
    // A special toy that is not listed above stays out of this room, so a new one needs its own
    // case.
    default: return false;
  }
}

// Once there is a kitchen the eggs are laid in it, wherever the child comes in.
void SecondRoom::SetRoomAreaData() {
  // The base call goes first, so that the egg positions set below are the ones that remain.
  RoomBase::SetRoomAreaData();
  const RoomAreaData* kitchen = FindAreaData({RoomID::Second, RoomAreas::Kitchen});
  if (kitchen && IsKitchenOpen()) SetEggPositions(*kitchen);
}

Vec2 SecondRoom::GetRoomWidth(bool includeRoomExtensions) const {
  return LimitToMaxSize(RoomBase::GetRoomWidth(includeRoomExtensions));
}

bool SecondRoom::IsChristmasDecorationsBoundsCheckEnabled() const {
  return RoomBase::IsChristmasDecorationsBoundsCheckEnabled() && IsTutorialCompleted();
}

void SecondRoom::ExtendRoom(bool includeRoomExtensions) {
  RoomBase::ExtendRoom(includeRoomExtensions);
  // Keeps the left edge between the walkable bound and 0: an edge of -70 becomes -58, -30 stays,
  // and 5 becomes 0.
  SetRoomEdgeLeftWithoutExt(std::clamp(RoomEdgeLeftWithoutExt(), WALKABLE_ROOM_BOUND_LEFT, 0.f));
}
