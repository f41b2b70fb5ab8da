// A room's start-up. All of it runs inside OnStart, behind the loading screen.

#include "engine/physics/3d/Physics.h"
#include "engine/render/Graphics.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/celebrations/birthday/BirthdayController.h"
#include "game/progression/celebrations/flyinghat/FlyingHatSequenceController.h"
#include "game/progression/christmas/ChristmasEventController.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/collectables/CollectablesManager.h"
#include "game/progression/eggs/EggRewardsController.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/progression/gifts/HourlyGift.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/door/RoomDoor.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/map/MapPopup.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/items/Painting.h"
#include "game/rooms/shop/ShopController.h"
#include "game/rooms/trash/TrashManager.h"
#include "game/skins/CustomizationSkinsManager.h"

namespace {

constexpr int FRAME_RATE = 60;
const Vec3 GRAVITY{0, -25, -3.5f};
constexpr float LOADING_SCREEN_DELAY = 0.5f;
constexpr float SPECIAL_ITEMS_DELAY = 1;
constexpr float SHOW_OFF_DELAY = 1.3f;
// Of a gift box, which a view that is shown for it keeps whole.
constexpr float GIFT_HALF_WIDTH = 1;

}  // namespace

void RoomBase::OnStart() {
  Time::SetTargetFrameRate(FRAME_RATE);
  Graphics::PoolPages();
  Physics::SetGravity(GRAVITY);
  itemsDisplay->Init();
  popupsManager->Init();
  ++TempDataManager::Instance().RoomVisitCounter;
  ScaleByZ::ResetDepthOffsets();
}

// The order matters. The area's data gives the width that everything else widens, items count
// towards that width, and the width decides how many animals are allowed before LoadAnimals brings
// them in. The first view comes last, when the toys it must not cut are in place.
void RoomBase::GameStarted() {
  SoundController::Instance().FadeInSFX();
  PrepareForAnimalSpawn();
  LoadItems();
  InitializeMapPopup();
  // Works from the room's width, so the items have to be out by now. With edges at -10 and 10 and
  // a full width of 40 the share is 0.5, and of a maximum of 20 animals 10 are allowed, unless
  // activeMaxAnimalCount was higher already.
  SetMaxAnimalCount();
  AnimalBalancer::Instance().OnMovedToNewRoom();
  LoadAnimals();
  InitEggRewards();
  OnAnimalSpawnCompleted();
}

void RoomBase::PrepareForAnimalSpawn() {
  SetRoomAreaData();
  uiManager->ToggleUI(true);
  // Before anything that takes the controls over for a while, such as the second room's tutorial, hides it again.
  uiManager->ToggleGamesButton(true);
  animalsManager->InitFirstAnimal();
  InitChristmasEvent();
}

void RoomBase::InitChristmasEvent() {
  if (ChristmasEventDataManager::Instance().IsChristmasEventEnabled()) return christmasEventController->Init(roomID);
  popupsManager->RemovePopup(Popups::AdventCalendar);
  // The member is null before Unload runs, and the other methods take null to mean that there is
  // no event. The call goes through the old value, so the controller must still be set when this
  // is reached.
  std::exchange(christmasEventController, nullptr)->Unload(true);
}

void RoomBase::LoadChristmasEventDecorations() {
  if (!christmasEventController) return;
  christmasEventController->TrySpawnUnlockedGifts();
  // Gifts and decorations can stand further out than anything before them, so the edges are worked
  // out again.
  ExtendRoom(true);
}

void RoomBase::LoadItems() {
  flyingHatSequenceController->Init();
  bdayController->Initialize();
  trashManager->Load(roomID);
  itemsDisplay->DisplayItems();
  float lastGiftX = 0;
  // Three outcomes: on false nothing changes here, and the edges wait for SetMaxAnimalCount; on
  // true with NaN the room is widened but the view stays; on true with a number the view goes to
  // that gift as well.
  if (!giftsManager->TryInitGifts(*itemsDisplay, lastGiftX)) return;
  // Comes before the view is placed, because SetEdges also hands the camera its new bounds.
  ExtendRoom(false);
  if (std::isnan(lastGiftX)) return;
  // The gift in the middle, unless that cuts a toy at a side.
  camMovement->ShowView([room = Ref<const RoomBase>(*this), lastGiftX](const ViewFit& fit) {
    // A gift at 8 asks for 7 to 9 to be kept whole.
    return room->PlaceView(fit, lastGiftX, Vec2(lastGiftX - GIFT_HALF_WIDTH, lastGiftX + GIFT_HALF_WIDTH));
  });
}

void RoomBase::InitializeMapPopup() {
  if (const Ref<MapPopup> map = popupsManager->TryGetPopupOfType<MapPopup>(Popups::Map)) map->Init(roomAreasData);
  TryActivateMapPopup();
}

void RoomBase::LoadAnimals() {
  const AnimalBalancer& balancer = AnimalBalancer::Instance();
  customizationSkinsManager->InitializeAnimalsItemSkins(balancer.AnimalsInRoom());
  shopController->Initialize();
  for (const AnimalTypes kind : EnumValues<AnimalTypes>()) {
    if (kind != AnimalTypes::None) animalsManager->SpawnExistingAnimal(kind);
  }
  animalsManager->FinishAnimalSpawning();
  balancer.FinishSpawnAndUnloadSkinNotInRoom();
  itemsDisplay->TryInitBeds();
  itemsDisplay->TryBeginMatchingMachineSequence();
  animalsManager->TryBeginAnimalReplacement();
  // The count comes from the animals, so they must have been spawned.
  trashManager->SpawnRandomTrash(animalsManager->GetTrashCount());
  PlayerDataManager::Instance().SetLastTime(DateTime::Now());
  itemsDisplay->TryGiveAnimalItems();
  // Here the saved extensions count for the first time in this start-up; edgesWithoutExt keeps the
  // width from SetMaxAnimalCount. The reach is cut to whole units before the padding is added, so
  // a baby at 12.7 puts the edge at 12 plus ROOM_BOUND_PADDING.
  ExtendRoom(true);
}

void RoomBase::InitEggRewards() { eggRewardsController->Init(collectablesManager->EggRewardsCollectableController()); }

void RoomBase::OnAnimalSpawnCompleted() {
  LoadChristmasEventDecorations();
  HourlyGift::TryCreateCoinRewardGift(*giftsManager, *gameParent);
  TryActivateFoodUI();
  MusicController::Instance().PlayMusic(Track::Main);
  StartRoutine(
      DelayAction(SPECIAL_ITEMS_DELAY, [this] { uiManager->InteractableItemsManager().TryShowSpecialItems(); }));
  ShowFirstView();
  // Cleared only now, since SetMaxAnimalCount and, through ShowFirstView, ArrivedThroughDoor still
  // need to know about the minigame.
  SetReturnedFromMinigame(false);
}

// A room may have no door, so that is checked before its state. A scene that was loaded again over
// itself does not count as an arrival.
bool RoomBase::ArrivedThroughDoor() const {
  const SceneTransitionController& switcher = SceneTransitionController::Instance();
  return roomDoor && roomDoor->State() != RoomDoorState::Locked && !ReturnedFromMinigame() &&
         TempDataManager::Instance().UsedAnimalToMoveBetweenRooms && switcher.SceneToLoad() != switcher.SceneToUnload();
}

void RoomBase::HideLoadingScreen(std::function<void()> onHidden) {
  SceneTransitionController::Instance().HideLoadingScreen({this, std::move(onHidden)}, LOADING_SCREEN_DELAY, false);
}

// Filters a copy: the member keeps its empty and destroyed entries, and callers get only paintings
// they can use.
std::vector<Ref<Painting>> RoomBase::HungPaintings() const {
  std::vector<Ref<Painting>> hung = paintings;
  std::erase_if(hung, [](const Ref<Painting>& painting) { return !painting || painting->IsDestroyed(); });
  return hung;
}

bool RoomBase::IsAnyPaintingUnlocked() const { return !HungPaintings().empty(); }

void RoomBase::InitPaintings() {
  // Goes through the unfiltered list, so each entry has to be set at this point.
  for (const Ref<Painting>& painting : paintings) painting->Init();
}

// The picture's file may have been lost, and its frame with it.
void RoomBase::TryScrollToPaintings() {
  // Reading the index also resets it, so a new painting is shown off once. If no hung painting has
  // that index, nothing is shown and the index is spent all the same.
  const int index = std::exchange(TempDataManager::Instance().NewPaintingIndex, -1);
  for (const Ref<Painting>& painting : HungPaintings()) {
    if (painting->PictureIndex() == index) return ShowOff(painting->Object().Position());
  }
}

// The camera need not stand where the stars appear: with a position at x = 8 and cameraX of 5 it
// goes to 5, and the stars come up at 8 after the delay.
void RoomBase::ShowOff(Vec3 position, std::optional<float> cameraX) {
  SetCameraX(cameraX.value_or(position.x));
  StartRoutine(DelayAction(SHOW_OFF_DELAY, [this, position] { SpawnStarParticles(position); }));
}
