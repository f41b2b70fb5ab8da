/*
 * Starts the main room in a fixed order, with the base's start-up first and the loading screen
 * lifted last, and otherwise mostly hands its events to RoomBase.
 */
#include "game/rooms/MainRoom.h"

#include "engine/platform/Preferences.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"

REGISTER(MainRoom)

void MainRoom::OnStart() {
  RoomBase::OnStart();
  TempDataManager::Instance().AnimalMergingInProgress = AnimalTypes::None;
  GameStarted();
}

void MainRoom::GameStarted() {
  Preferences& preferences = Preferences::Instance();
  if (preferences.GetInt(GAME_LAUNCHED_PREFS) != 1) preferences.SetInt(GAME_LAUNCHED_PREFS, 1);
  RoomBase::GameStarted();
  HideLoadingScreen();
}

void MainRoom::OnAnimalSpawnCompleted() { RoomBase::OnAnimalSpawnCompleted(); }

Vec2 MainRoom::GetRoomWidth(bool includeRoomExtensions) const {
  return LimitToMaxSize(RoomBase::GetRoomWidth(includeRoomExtensions));
}

void MainRoom::OnMiniGamePlay() {
  RoomBase::OnMiniGamePlay();
  // A saved 0 means that no minigame has been played yet. The first one ends tutorial mode and
  // saves 1, so later ones return here.
  if (SavedData::GetInt(TUTORIAL_MODE) != 0) return;
  TempDataManager::Instance().TutorialMode = false;
  SavedData::SetInt(TUTORIAL_MODE, 1);
}

void MainRoom::OnItemLoaded(UnlockableItem& item) { RoomBase::OnItemLoaded(item); }

bool MainRoom::ShouldLoadSpecialItem(const SpecialUnlockableToyData&) const { return false; }
