#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Singleton.h"
#include "engine/platform/clock/DateTime.h"
#include "game/creatures/AnimalTypes.h"
#include "game/rooms/core/RoomID.h"

class FoodLevelData;

NAMED_ENUM(ChefClothes, None, FastFood, Diner, Restaurant, MasterChef)

// What one scene hands to the next. Nothing here is saved, and nothing is reset but by those who use it.
struct TempDataManager : Singleton<TempDataManager> {
  // The room to open, or to come back to.
  RoomDestination SelectedRoom;
  // Rooms started in this run.
  int RoomVisitCounter = 0;
  // A fed newborn may grow at once instead of falling asleep.
  bool TutorialMode = false;
  // Earned in play since the last scene change.
  int CoinsGainedInScene = 0;

  bool UsedAnimalToMoveBetweenRooms = false;
  AnimalTypes SelectedAnimalForMovingBetweenRooms = AnimalTypes::None;
  AnimalTypes SelectedAnimalForJumper = AnimalTypes::None;
  // For dress-up, make-up, masks or the cat room.
  AnimalTypes SelectedAnimalForActivity = AnimalTypes::None;
  AnimalTypes SelectedLockedAnimalForHint = AnimalTypes::None;
  // The next room's camera centres on it.
  AnimalTypes AnimalForCameraFocus = AnimalTypes::None;
  // Its egg is in the matching machine.
  AnimalTypes AnimalMergingInProgress = AnimalTypes::None;

  bool ClosePortal = false;
  bool WonPortal = false;
  int JumperToysCount = 0;
  Asset<FoodLevelData> SelectedFoodLevel;
  // The food map opens on the board of the level last played, won or not.
  Asset<FoodLevelData> LastPlayedFoodLevel;
  bool IsFoodLevelRewardsReduced = false;
  ChefClothes CurrentChefClothes = ChefClothes::None;
  // Where the gift bar stood when the last level began.
  float SwipeGameLastGiftProgress = 0;
  // A painting that the room has yet to show; -1 for none.
  int NewPaintingIndex = -1;

  DateTime LastCatRoomVisit;
  float LastCatDirtValue = 0;
  bool ShowSpecialKitchenItems = true;
  bool IsBeachLockHintShown = false;
  bool IsKitchenDoorHintShown = false;
  // The next room item to appear scales in.
  bool GiftboxUnpacked = false;
  // Eggs hatch at once.
  bool SkipTimesDebug = false;
};
