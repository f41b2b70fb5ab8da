/*
 * Runs the cat's room from its opening to the way out. OnStart places the room, creates the
 * visitor and starts the cat, food and toys, while OnEnable and OnDisable tie and untie the events
 * by which these reach the camera, the panel and each other. The way out goes by the back sign, a
 * game or the map. Each sets playScene, which bars the others, and then unloads behind the loading
 * screen before the next scene starts.
 */
#include "game/catroom/CatRoom.h"

#include "engine/base/maths/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatFoodItem.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/catroom/CatRoomChristmasEventController.h"
#include "game/catroom/CatRoomToy.h"
#include "game/catroom/toys/CatRoomGiftbox.h"
#include "game/catroom/toys/ToyCatPool.h"
#include "game/catroom/toys/ToyCatSpeaker.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MainGameMusic.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/TouchableEvent.h"
#include "game/core/popups/PopupsManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/list/GamesManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomAreaData.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/map/MapPopup.h"
#include "game/rooms/scenery/RoomBackgroundLoader.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/storage/SavedData.h"

REGISTER(CatRoom)

namespace {

constexpr RoomDestination HERE{RoomID::CatRoom, RoomAreas::Room};
constexpr RoomDestination MAIN_ROOM{RoomID::Main, RoomAreas::Room};
constexpr RoomDestination KITCHEN{RoomID::Second, RoomAreas::Kitchen};
// The walls stand on the floor's line at the back, as the rooms' do.
constexpr float WALL_Y = 2.1f;
constexpr float WALL_Z = 5;
// The house's tune, with its garden near and its rooms far off.
constexpr Vec2 ROOM_LAYER_AT{100, 0};
constexpr Vec2 GARDEN_LAYER_AT{0, 0};
// A visit begins with the middle of the room in view.
constexpr float FIRST_VIEW_X = 0;

}  // namespace

// Super comes first if it is grown up, then any adult at random. With no adult at all it is Super
// again, whatever its age.
AnimalTypes CatRoom::GetDefaultAnimalTypeForCatRoom() {
  const AnimalDataManager& animals = AnimalDataManager::Instance();
  if (animals.GetAnimalLifeType(AnimalTypes::Super) == AnimalLifeTypes::Adult) return AnimalTypes::Super;
  std::vector<AnimalTypes> adults = animals.GetAnimalsOfLifeType(AnimalLifeTypes::Adult);
  return adults.empty() ? AnimalTypes::Super : Random::Pick(adults);
}

void CatRoom::OnStart() {
  Graphics::PoolPages();
  TempDataManager& temp = TempDataManager::Instance();
  temp.SelectedRoom = HERE;
  ++temp.RoomVisitCounter;

  MusicController& music = MusicController::Instance();
  music.PlayMusic(Track::Main);
  music.MainMusic().SetMusicSourcePosition(WorldTypeMusic::Room, ROOM_LAYER_AT);
  music.MainMusic().SetMusicSourcePosition(WorldTypeMusic::Garden, GARDEN_LAYER_AT);
  SceneTransitionController::Instance().HideLoadingScreen();

  leftWall->SetLocalPosition({LEFT_WALL_POS, WALL_Y, WALL_Z});
  rightWall->SetLocalPosition({RIGHT_WALL_POS, WALL_Y, WALL_Z});
  cameraMovement->UpdateBounds(ROOM_EDGE_LEFT, ROOM_EDGE_RIGHT);
  cameraMovement->SetPosition(FIRST_VIEW_X);
  cameraMovement->RecalculateCameraSize();

  animal = Instantiate<CatRoomAnimal>(animalPrefab, {.parent = roomParent, .position = VISITOR_START});
  // The session's choice stays as it is, so that the next room takes the visitor back.
  type = temp.SelectedAnimalForActivity;
  // The default goes into type alone and is not written to the session's data.
  if (type == AnimalTypes::None) type = GetDefaultAnimalTypeForCatRoom();
  // The visitor first: the cat's coat reads the last visit, which is written only below.
  const Ref<Camera> camera{MainCamera()};
  animal->Init(type, WALK_BOUNDS, camera, cat, skinsManager);
  cat->Init(WALK_BOUNDS, camera, soundData);
  // The visitor is made in OnStart, so its events are added here and not with the others in
  // OnEnable.
  AddAnimalCallbacks();

  if (const Ref<MapPopup> map = popupsManager->TryGetPopupOfType<MapPopup>(Popups::Map)) map->Init(roomAreasData);
  uiManager->ToggleAllButtons(true);
  InitChristmas();
  backgroundLoader->CheckForLoad();
  for (const Ref<CatFoodItem>& food : foodItems) food->Init();
  // A toy still in its present starts when it is unwrapped.
  for (const Ref<CatRoomGiftbox>& box : giftboxes) box->RevealIfOpened();
  for (const Ref<CatRoomToy>& toy : toys) {
    // Toys that are not active are passed over, and OnToyUnbox starts them later.
    if (toy->Object().IsActiveInHierarchy()) toy->Init(animal, soundData);
  }
  animalsFXManager->AddAnimalFX(type, animal->Object().Child(0));

  temp.LastCatRoomVisit = DateTime::Now();
  // Written after the cat's Init, as the coat shows a clean cat while this is still false.
  PlayerDataManager::Instance().SetCatRoomVisited(true);
  // A creature that was fetched from its bed sleeps there no more. One chosen here was in no bed.
  BedDataManager& beds = BedDataManager::Instance();
  // Asks about the session's choice and not about type, which may hold the default.
  if (const auto bed = beds.IsAnimalSleepingAnywhere(temp.SelectedAnimalForActivity)) {
    beds.SetBedWithAnimalAsEmpty(*bed, temp.SelectedAnimalForActivity);
  }
}

void CatRoom::InitChristmas() {
  if (!christmasEventController) return;
  if (ChristmasEventDataManager::Instance().IsChristmasEventEnabled()) {
    christmasEventController->Init(RoomID::CatRoom);
    christmasEventController->TrySpawnUnlockedGifts();
  } else {
    // The member is emptied before the unload, so nothing here can reach the controller
    // afterwards.
    std::exchange(christmasEventController, nullptr)->Unload(true);
  }
}

// Each event added here is removed in OnDisable, and a new one needs its line in both. The popups
// are initialised before the map popup is asked for.
void CatRoom::OnEnable() {
  AspectRatioManager::OnEnable();
  popupsManager->Init();
  InputManager::Instance().onAnimalDragEnd.Add(this, &CatRoom::OnAnimalDrop);
  uiManager->OnGamesButtonClick().Add(this, [this] { gamesManager->ShowGames(); });
  uiManager->OnMapButtonClick().Add(this, &CatRoom::ShowMapPopup);
  gamesManager->OnGameSelect.Add(this, &CatRoom::OnGamePlay);
  if (const Ref<MapPopup> map = popupsManager->TryGetPopupOfType<MapPopup>(Popups::Map)) {
    map->OnMapBtnClick.Add(this, &CatRoom::OnMapButtonClick);
  }
  popupsManager->OnShow.Add(this, &CatRoom::OnPopupOpen);
  cat->OnAnimalMoveCamera.Add(this, &CatRoom::OnObjectMoveCamera);
  cat->OnCatTouch.Add(this, &CatRoom::OnCatTouch);
  for (const Ref<CatRoomToy>& toy : toys) toy->OnToyEquipEnd.Add(this, &CatRoom::OnCatToyEquip);
  // A room without a pool gives null here and has no washing to hear of.
  if (const Ref<ToyCatPool> pool = Pool()) pool->OnPoolActivityToggle.Add(this, &CatRoom::OnWashingActivityToggle);
  for (const Ref<CatRoomGiftbox>& box : giftboxes) box->OnToyUnbox.Add(this, &CatRoom::OnToyUnbox);
  for (const Ref<CatFoodItem>& food : foodItems) food->OnItemMoveCamera.Add(this, &CatRoom::OnObjectMoveCamera);
  backSign->TouchEndOnObjectEvent.Add(this, &CatRoom::OnBack);
}

void CatRoom::AddAnimalCallbacks() {
  animal->OnAnimalDrop.Add(this, &CatRoom::OnAnimalDrop);
  animal->OnAnimalMoveCamera.Add(this, &CatRoom::OnObjectMoveCamera);
}

void CatRoom::RemoveAnimalCallbacks() {
  // The room may be disabled before OnStart has made the visitor.
  if (!animal) return;
  animal->OnAnimalDrop.Remove(this);
  animal->OnAnimalMoveCamera.Remove(this);
}

void CatRoom::OnDisable() {
  AspectRatioManager::OnDisable();
  RemoveAnimalCallbacks();
  cat->OnAnimalMoveCamera.Remove(this);
  cat->OnCatTouch.Remove(this);
  for (const Ref<CatRoomToy>& toy : toys) {
    // Toys, boxes and food may be gone by the time the room closes, so each is checked before it
    // is used.
    if (toy) toy->OnToyEquipEnd.Remove(this);
  }
  if (const Ref<ToyCatPool> pool = Pool()) pool->OnPoolActivityToggle.Remove(this);
  for (const Ref<CatRoomGiftbox>& box : giftboxes) {
    if (box) box->OnToyUnbox.Remove(this);
  }
  for (const Ref<CatFoodItem>& food : foodItems) {
    if (food) food->OnItemMoveCamera.Remove(this);
  }
  // Current is checked for null here, while OnEnable takes Instance as given.
  if (const Ref<InputManager> input = InputManager::Current()) input->onAnimalDragEnd.Remove(this);
  uiManager->OnGamesButtonClick().Remove(this);
  uiManager->OnMapButtonClick().Remove(this);
  gamesManager->OnGameSelect.Remove(this);
  if (const Ref<MapPopup> map = popupsManager->TryGetPopupOfType<MapPopup>(Popups::Map))
    map->OnMapBtnClick.Remove(this);
  popupsManager->OnShow.Remove(this);
  backSign->TouchEndOnObjectEvent.Remove(this);
}

void CatRoom::UpdateAssets() {
  AspectRatioManager::UpdateAssets();
  cameraMovement->RecalculateCameraSize();
  // Only a pool that is in use has to follow the new size of the screen.
  if (const Ref<ToyCatPool> pool = Pool(); pool && pool->State() != ToyState::Empty) pool->OnResolutionChanged();
}

// Searches the toys by type on each call, and skips empty entries, since OnDisable calls it too.
// The result is null when no pool is found.
Ref<ToyCatPool> CatRoom::Pool() const {
  for (const Ref<CatRoomToy>& toy : toys) {
    if (toy && toy->ToyType() == CatRoomToys::CatPool) return toy.As<ToyCatPool>();
  }
  return nullptr;
}

// While the cat is washed, the buttons, the food and the hat are hidden and the other toys cannot
// be touched. The same calls with the opposite value bring all of it back.
void CatRoom::OnWashingActivityToggle(bool toggleOn) {
  const bool visible = !toggleOn;
  uiManager->ToggleAllButtons(visible);
  interactableFoodItems->SetActive(visible);
  for (const Ref<CatRoomToy>& toy : toys) {
    // The pool keeps its collider, as it is the toy in use.
    if (!toy || toy->ToyType() == CatRoomToys::CatPool) continue;
    toy->ToyCollider().SetEnabled(visible);
    // The boombox hops out of the way, and back.
    if (const Ref<ToyCatSpeaker> speaker = toy.As<ToyCatSpeaker>()) speaker->ToggleVisibility(visible);
  }
  // The bath is over, so the visitor leaves off watching and walks again.
  if (!toggleOn) animal->SetWalkstateFromOutside();
  cat->ToggleHatVisibility(visible);
}

void CatRoom::ShowMapPopup() {
  popupsManager->ShowPopup(Popups::Map);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

// Hears both the visitor's own drop and the input manager's end of a drag, so it must bear being
// called twice.
void CatRoom::OnAnimalDrop() { hoverFeedbackController->StopActiveHover(); }

void CatRoom::OnObjectMoveCamera(float dx) { cameraMovement->MovePosition(dx); }

// A touched cat has no time for its visitor.
void CatRoom::OnCatTouch() { animal->TryCancelInteraction(); }

// The visitor comes to watch, and does what suits the toy there.
void CatRoom::OnCatToyEquip(CatRoomToy& toy) {
  // The toy says where the visitor should stand, and only x and y of that place are passed on.
  const Vec3 at = toy.ReduzuTarget().Position();
  const Vec2 point{at.x, at.y};
  switch (toy.ToyType()) {
    case CatRoomToys::CatPool: animal->StartBathReaction(point); break;
    case CatRoomToys::CatBed: animal->StartSleepSequence(point); break;
    case CatRoomToys::CatTree: animal->StartCatTreeReaction(point); break;
    case CatRoomToys::CatSpeaker: animal->StartDancingSequence(point); break;
  }
}

void CatRoom::OnToyUnbox(CatRoomToy& toy) { toy.Init(animal, soundData); }

// A popup opens over the room, so an animal still held by a finger is let go first.
void CatRoom::OnPopupOpen() { InputManager::Instance().DropAllDraggingAnimals(); }

void CatRoom::OnBack() {
  // The first way out wins. A second tap while the loading screen comes up finds playScene set and
  // does nothing.
  if (playScene != Scenes::None) return;
  const bool kitchenOpen = PlayerDataManager::Instance().IsSecondRoomAreaUnlocked(RoomAreas::Kitchen);
  // Leads to the kitchen if it is unlocked, and otherwise to the main room. GoBack turns the scene
  // into the matching destination.
  playScene = kitchenOpen ? Scenes::SecondRoom : Scenes::MainRoom;
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  popupsManager->HideAll();
  // The unloading waits for the loading screen's callback, so the room is not taken apart in view.
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { GoBack(); }});
}

// The child may have come for the cat alone, so all is written at once.
void CatRoom::GoBack() {
  SavedData::Save();
  UnloadAssets();
  // This way does not wait for the backgrounds, unlike UnloadAssetsAndGoToScene.
  SceneTransitionController::Instance().StartRoomSceneLoad(playScene == Scenes::MainRoom ? MAIN_ROOM : KITCHEN);
}

void CatRoom::OnGamePlay(GamesList game) {
  if (playScene != Scenes::None) return;
  playScene = GamesManager::GetGameScene(game);
  popupsManager->HideAll();
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { UnloadAssetsAndGoToScene(); }});
}

void CatRoom::OnMapButtonClick(RoomDestination room) {
  if (playScene != Scenes::None) return;
  // Must come before GetSelectedRoomScene, which takes no argument and goes by the room selected
  // here.
  TempDataManager::Instance().SelectedRoom = room;
  playScene = SceneTransitionController::GetSelectedRoomScene();
  popupsManager->HideAll();
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { UnloadAssetsAndGoToScene(); }});
}

void CatRoom::UnloadAssetsAndGoToScene() {
  UnloadAssets();
  // The routine only waits and asks again, so it may start before the unloading that it waits for.
  StartRoutine(WaitForBackgroundUnload());
  backgroundLoader->UnloadAllBackgrounds();
}

Routine CatRoom::WaitForBackgroundUnload() {
  co_await Until([this] { return backgroundLoader->AssetsUnloaded(); });
  SceneTransitionController::Instance().StartSceneLoad(playScene);
  // Set for every target other than the two room scenes, after the load has been asked for.
  if (playScene != Scenes::MainRoom && playScene != Scenes::SecondRoom) RoomBase::SetReturnedFromMinigame(true);
}

// Shared by all ways out. It must run while the cat is still there, because the dirt is read from
// its skeleton: 0.4 now means that a cat visited again soon starts at 0.4.
void CatRoom::UnloadAssets() {
  MainGameMusic& music = MusicController::Instance().MainMusic();
  music.ResetAllSourcePositions();
  music.ResetMusicVolume(WorldTypeMusic::Garden);
  // Kept for the next visit of this session.
  TempDataManager::Instance().LastCatDirtValue = cat->DirtAmount();
  // Takes type, so that the skin of a visitor picked by default is let go as well.
  AnimalSkinsManager::Instance().TryUnloadSkin(type, true);
  skinsManager->TryUnloadAllAnimalsItemAssets();
}
