/*
 * Moves the saved frontier, an area and a level index held by FlyingGameDataManager, as levels are
 * won, and steps the difficulty after wins and losses. UpdateProgress works out where continue
 * leads, touches the frontier only when the win was in its area, then selects the result.
 * RepairProgress and DebugJump write the same pair by other routes.
 */
#include "game/minigames/flying/FlyingGameProgress.h"

#include <algorithm>

#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"
#include "game/storage/SavedData.h"

namespace FlyingGameProgress {

namespace {

// Relies on the enum's order: Ocean leads to Desert, while Candy and the values after it wrap to
// Ocean.
LevelType NextInCycle(LevelType type) {
  return type >= LevelType::Candy ? LevelType::Ocean : static_cast<LevelType>(static_cast<int>(type) + 1);
}

// The highest index the game saves for an area: its last level, or for Candy its count, which means all are won.
int MaxSavedIndex(const FlyingGameLevelsListData& levels, LevelType type) {
  // With 5 levels Desert stops at 4 and Candy at 5; an area with none gives 0, not -1.
  const int count = levels.TotalLevelsCount(type);
  return std::max(0, type == LevelType::Candy ? count : count - 1);
}

}  // namespace

float AfterLoss(float multiplier) {
  if (multiplier > 1) return 1;
  // The 0.001 margin absorbs rounding from repeated steps, so a value a hair above the minimum is
  // not lowered once more.
  return multiplier > FlyingGameDataManager::MIN_DIFFICULTY + 0.001f ? multiplier - SPEED_MULTIPLIER_STEP : multiplier;
}

float AfterWin(float multiplier) {
  return multiplier < FlyingGameDataManager::MAX_DIFFICULTY - 0.001f ? multiplier + SPEED_MULTIPLIER_STEP : multiplier;
}

bool HasCompletedGame(const FlyingGameLevelsListData& levels) {
  const FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  return data.LevelType() >= LevelType::Candy && data.LevelIndex() >= levels.TotalLevelsCount(LevelType::Candy);
}

Advance UpdateProgress(const FlyingGameLevelsListData& levels, Position won,
                       const std::function<void(LevelType completed)>& unlockClothes) {
  FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  Advance advance{.next = won};
  Position& next = advance.next;
  const bool hasNext = won.index < levels.TotalLevelsCount(won.type) - 1;
  if (hasNext) ++next.index;

  if (HasCompletedGame(levels)) {
    if (!hasNext) next = {NextInCycle(won.type), 0};
  } else if (hasNext) {
    // Replays leave the save alone: with the frontier at 3, winning level 1 gives 2, which is not
    // greater.
    if (won.type == data.LevelType() && next.index > data.LevelIndex()) {
      data.SetLevelIndex(next.index);
      data.HasUnlockedNewLevel = true;
    }
  } else {
    // An island's last level leads to the next island's first; Candy's marks the whole game as won.
    next = won.type < LevelType::Candy ? Position{NextInCycle(won.type), 0}
                                       : Position{LevelType::Candy, levels.TotalLevelsCount(LevelType::Candy)};
    // Finishing an older island again still leads on to the next one, but without touching the
    // saved frontier.
    if (won.type == data.LevelType() && data.SelectedLevelType() == data.LevelType()) {
      advance.completedFrontier = true;
      if (unlockClothes) unlockClothes(won.type);
      data.SetLevelType(next.type);
      data.SetLevelIndex(next.index);
      data.HasUnlockedNewLevel = true;
    }
  }
  data.SetSelectedLevelType(next.type);
  data.SelectedLevelIndex = next.index;
  data.UnlockHat(next.type);
  return advance;
}

void RepairProgress(const FlyingGameLevelsListData& levels) {
  using Key = FlyingGameDataManager::SavedDataKeys;
  FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  const LevelType type = data.LevelType();
  if (SavedData::GetInt(EnumName(Key::FlyingGameLevelType)) != static_cast<int>(type)) data.SetLevelType(type);
  // The limit depends on the area, so the area is settled first. In a Desert of 5 levels a saved 9
  // becomes 4 and -1 becomes 0.
  const int index = std::clamp(SavedData::GetInt(EnumName(Key::FlyingGameLevelIndex)), 0, MaxSavedIndex(levels, type));
  if (SavedData::GetInt(EnumName(Key::FlyingGameLevelIndex)) != index) data.SetLevelIndex(index);
}

bool DebugJump(const FlyingGameLevelsListData& levels, LevelType type, int level) {
  if (type > LevelType::Candy || level < 0 || level >= levels.TotalLevelsCount(type)) return false;
  FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  data.IsCommandOverride = true;
  data.SelectedLevelIndex = level;
  data.SetSelectedLevelType(type);
  // A later area takes the level outright, even a lower number: from Desert 4 a jump to Forest 1
  // saves Forest 1.
  if (data.LevelType() < type) {
    data.SetLevelType(type);
    data.SetLevelIndex(level);
  } else if (data.LevelType() == type && data.LevelIndex() < level) {
    data.SetLevelIndex(level);
  }
  return true;
}

}  // namespace FlyingGameProgress
