#pragma once

#include <functional>

#include "game/minigames/flying/LevelType.h"

class FlyingGameLevelsListData;

// The rules by which won levels move the saved frontier through the islands, and the difficulty with them. They
// read and write FlyingGameDataManager.
namespace FlyingGameProgress {

constexpr float SPEED_MULTIPLIER_STEP = 0.05f;

struct Position {
  LevelType type = LevelType::Ocean;
  int index = 0;
  bool operator==(const Position&) const = default;
};

// A loss brings a raised multiplier back to 1, else lowers it a step, never below 0.75; a win raises it to 1.25.
float AfterLoss(float multiplier);
float AfterWin(float multiplier);

// Every level of Candy is won: from here the levels go round the islands.
bool HasCompletedGame(const FlyingGameLevelsListData& levels);

struct Advance {
  Position next;                   // what continue plays
  bool completedFrontier = false;  // the saved area was finished: back to the map for its celebration
};
// After a won level (or a bonus run that stood for it). The saved index only ever grows; `unlockClothes` gets the
// completed frontier area before the next one is saved.
Advance UpdateProgress(const FlyingGameLevelsListData& levels, Position won,
                       const std::function<void(LevelType completed)>& unlockClothes);

// Brings a saved index past what the game writes back within the saved area's levels.
void RepairProgress(const FlyingGameLevelsListData& levels);

// For testers: selects the level and moves the frontier up to it, within the saved area or into a later one. False,
// and nothing changed, for the bonus run or a level that does not exist.
bool DebugJump(const FlyingGameLevelsListData& levels, LevelType type, int level);

}  // namespace FlyingGameProgress
