// The ways out of a room. Each closes the loading screen first, and only behind it lets go of what the room holds.

#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/rooms/RoomBase.h"

void RoomBase::ToRoomScene(RoomDestination destination) {
  // Once playScene is set the room is being left, and further requests are dropped, so a second
  // tap cannot change the destination.
  if (playScene != Scenes::None) return;
  // Stored first, because the scene lookup is not handed the destination.
  TempDataManager::Instance().SelectedRoom = destination;
  ToScene(SceneTransitionController::GetSelectedRoomScene());
}

void RoomBase::ToScene(Scenes scene) {
  if (playScene != Scenes::None) return;
  playScene = scene;
  // Relies on the order of the Scenes enum: QuobblixIntro and those before it get no further than
  // playScene.
  if (scene <= Scenes::QuobblixIntro) return;
  PlayerDataManager::Instance().SetLastTime(DateTime::Now());
  if (popupsManager) popupsManager->HideAll();
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { UnloadAssetsAndGoToScene(); }});
}

// Runs when the loading screen has closed and reads the scene that ToScene left in playScene.
void RoomBase::UnloadAssetsAndGoToScene() { SceneTransitionController::Instance().StartSceneLoad(playScene); }

void RoomBase::OnBack() {
  if (playScene != Scenes::None) return;
  SoundController::Instance().PlayUISound(UISounds::ButtonExit);
  // A room can be without a popups manager, as in OnStart.
  if (popupsManager) popupsManager->HideAll();
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { LoadIntro(); }});
}

void RoomBase::LoadIntro() {
  SavedData::Save();
  SceneTransitionController::Instance().StartSceneLoad(Scenes::IntroScene);
}

void RoomBase::OnApplicationQuit() { SavedData::Save(); }
