// The ways out of a room. Each closes the loading screen first, and only behind it lets go of what the room holds.

#include "game/catroom/CatRoom.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/celebrations/birthday/BirthdayController.h"
#include "game/progression/celebrations/flyinghat/FlyingHatSequenceController.h"
#include "game/progression/christmas/ChristmasEventController.h"
#include "game/progression/gifts/HourlyGift.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/items/Painting.h"
#include "game/rooms/scenery/RoomBackgroundLoader.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/AnimalsMasksManager.h"
#include "game/skins/CustomizationSkinsManager.h"

namespace {

// Lets go of the clothes, make-up and masks that the next scene will not show.
void UnloadWornItems(CustomizationSkinsManager& skins, Scenes next) {
  AnimalsMasksManager& masks = AnimalsMasksManager::Instance();
  const std::vector<AnimalTypes>& kept = AnimalSkinsManager::Instance().SkinsToKeepLoaded();
  switch (next) {
    case Scenes::MainRoom:
    case Scenes::SecondRoom:
    case Scenes::CatRoom: skins.TryUnloadAllAnimalsItemAssets({.keepIgnored = true}); return masks.UnloadCache(kept);
    case Scenes::DressUp:
    case Scenes::BeachDressUp:
      skins.TryUnloadAllAnimalsItemAssets({.unloadDressUp = false});
      return masks.UnloadCache(kept);
    case Scenes::MakeUp:
      skins.TryUnloadAllAnimalsItemAssets({.unloadMakeUp = false, .keepIgnored = true});
      return masks.UnloadCache(kept);
    // A scene without a case of its own ends up here, Masks included. Masks is the one destination
    // that leaves the masks' cache alone; for the others UnloadCache gets no list of animals to
    // spare, unlike in the cases above.
    default:
      skins.TryUnloadAllAnimalsItemAssets({.keepIgnored = false});
      if (next != Scenes::Masks) masks.UnloadCache();
  }
}

}  // namespace

// Has to run before the exit reaches UnloadWornItems, which reads the skins to keep only then.
void RoomBase::SetAnimalForCatRoom() {
  const AnimalTypes visitor = CatRoom::GetDefaultAnimalTypeForCatRoom();
  TempDataManager::Instance().SelectedAnimalForActivity = visitor;
  AnimalSkinsManager::Instance().SetSkinToKeepLoaded(visitor);
}

void RoomBase::ToRoomScene(RoomDestination destination) {
  // ToScene makes the same check, but too late for this method: a second tap during an exit would
  // already have overwritten SelectedRoom. The selection must be stored before the next call,
  // which takes no argument and works from it.
  if (playScene != Scenes::None) return;
  TempDataManager::Instance().SelectedRoom = destination;
  ToScene(SceneTransitionController::GetSelectedRoomScene());
}

// The first destination wins. playScene doubles as the mark that an exit is under way, and the
// steps behind the loading screen read from it where to go.
void RoomBase::ToScene(Scenes scene) {
  if (playScene != Scenes::None) return;
  playScene = scene;
  // This goes by the order of the enum: for values up to and including QuobblixIntro playScene is
  // set, and so blocks later exits, but no loading screen is closed. Moving a value across that
  // line changes how its scene is reached.
  if (scene <= Scenes::QuobblixIntro) return;
  PlayerDataManager::Instance().SetLastTime(DateTime::Now());
  popupsManager->HideAll();
  StartRoutine(CloseLoadingScreen());
}

// A screen that is still opening would refuse, and the room would then refuse every later exit.
Routine RoomBase::CloseLoadingScreen() {
  co_await Until([] { return !SceneTransitionController::Instance().FadeActive(); });
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { UnloadAssetsAndGoToScene(); }});
}

void RoomBase::UnloadAssetsAndGoToScene() {
  for (const Ref<Painting>& painting : HungPaintings()) painting->Unload();
  UnloadEventAssets();
  itemsDisplay->DisableAllItems();
  uiManager->InteractableItemsManager().UnloadRewardsData();
  animalsManager->StopAnimalReplacement();
  // Positions are saved after the replacement of animals has been stopped and before the animals'
  // assets are unloaded below.
  animalsManager->SaveAllAnimalPositions();
  AnimalDataManager::Instance().ClearEggPositions();
  UnloadWornItems(*customizationSkinsManager, playScene);
  animalsManager->UnloadAnimalAssets();
  // The next scene starts to load in this routine, and not here, because the backgrounds may take
  // several frames to go.
  StartRoutine(WaitForBackgroundUnload());
  backgroundLoader->UnloadAllBackgrounds();
}

void RoomBase::UnloadEventAssets() {
  // The controller is null when the event is off, since InitChristmasEvent empties it then.
  if (christmasEventController) christmasEventController->Unload(false);
  bdayController->TryUnloadHats();
  flyingHatSequenceController->ResetAnimalSkin();
}

Routine RoomBase::WaitForBackgroundUnload() {
  co_await Until([this] { return backgroundLoader->AssetsUnloaded(); });
  SceneTransitionController::Instance().StartSceneLoad(playScene);
  // Whatever is not one of the two rooms counts as a minigame here, CatRoom too, although
  // UnloadWornItems treats it like a room.
  if (playScene != Scenes::MainRoom && playScene != Scenes::SecondRoom) OnMiniGamePlay();
}

// Takes a shorter way than ToScene: LoadIntro unloads no paintings, backgrounds or animals itself,
// as UnloadAssetsAndGoToScene does.
void RoomBase::OnBack() {
  if (playScene != Scenes::None) return;
  AnimalDataManager::Instance().ClearEggPositions();
  SoundController::Instance().PlayUISound(UISounds::ButtonExit);
  popupsManager->HideAll();
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { LoadIntro(); }});
}

// The child is likely to come straight back, so the creatures' pictures stay loaded.
void RoomBase::LoadIntro() {
  SavedData::Save();
  UnloadEventAssets();
  AnimalSkinsManager::Instance().SetSkinsToKeepLoaded(AnimalBalancer::Instance().AnimalsInRoom());
  // Dress-up and make-up are both spared here, while the exits to those scenes spare only the one
  // that is needed.
  customizationSkinsManager->TryUnloadAllAnimalsItemAssets({.unloadDressUp = false, .unloadMakeUp = false});
  SceneTransitionController::Instance().StartSceneLoad(Scenes::IntroScene);
}

void RoomBase::OnApplicationQuit() {
  HourlyGift::SaveExitTime();
  animalsManager->SaveAllAnimalPositions();
  // Saving comes last, so that whatever the two calls above add to the saved data goes out with
  // it.
  SavedData::Save();
}
