// A room's start-up. All of it runs inside OnStart, behind the loading screen.

#include "engine/physics/3d/Physics.h"
#include "game/core/audio/MusicController.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/rooms/RoomBase.h"
#include "game/rooms/ScaleByZ.h"

namespace {

constexpr int FRAME_RATE = 60;
// Besides the strong pull down there is a weaker one along negative z.
const Vec3 GRAVITY{0, -25, -3.5f};
constexpr float LOADING_SCREEN_DELAY = 0.5f;

}  // namespace

void RoomBase::OnStart() {
  Time::SetTargetFrameRate(FRAME_RATE);
  Physics::SetGravity(GRAVITY);
  if (popupsManager) popupsManager->Init();
  ++TempDataManager::Instance().RoomVisitCounter;
  ScaleByZ::ResetDepthOffsets();
  timeInRoom = 0;
}

// OnStart does not call this; MainRoom and SecondRoom do so after it. SecondRoom has its own
// SetRoomAreaData and ExtendRoom.
void RoomBase::GameStarted() {
  SoundController::Instance().FadeInSFX();
  SetRoomAreaData();
  SetMaxAnimalCount();
  ExtendRoom(true);
  OnAnimalSpawnCompleted();
}

void RoomBase::OnAnimalSpawnCompleted() {
  MusicController::Instance().PlayMusic(Track::Main);
  // Cleared only now, so that the earlier steps of the start-up can still ask whether the player
  // came from a minigame.
  SetReturnedFromMinigame(false);
}

void RoomBase::HideLoadingScreen(std::function<void()> onHidden) {
  // The delay is passed on, so this returns before the screen is gone; onHidden may be left empty.
  SceneTransitionController::Instance().HideLoadingScreen({this, std::move(onHidden)}, LOADING_SCREEN_DELAY, false);
}
