#pragma once

#include <optional>
#include <vector>

#include "game/minigames/jumper/JumperPresetData.h"
#include "game/minigames/jumper/JumperPresetTypes.h"

namespace MiniGames::Jumper {

NAMED_ENUM(PlatformLoad, Nothing, Coin, PowerUp, Gift, SpaceRocket)

struct PlatformPlan {
  int type = 0;  // Into the preset's platformPrefabs.
  bool isCorrectPath = false;
  PlatformLoad load = PlatformLoad::Nothing;
};

struct RowPlan {
  int row = 0;
  std::vector<std::optional<PlatformPlan>> columns;
};

// Decides what each row of a climb holds, from the ground (row 0) upwards. The correct path steps one column to the
// left or right with each row, so there is always a way up; any other platform lies diagonally above another.
// Nor does a side path end in nothing: each platform that can be stood on has another diagonally above it, and in a
// climb to a goal every such platform lies where the goal can still be reached from it. Only the fakes are traps.
class JumperRows {
 public:
  static constexpr int START_COLUMN = 3;
  static constexpr int NO_GOAL = 0;
  // The row of the rocket to space.
  static constexpr int SPACE_TRANSITION_PLATFORM = 270;

  struct Climb {
    Asset<JumperPresetData> preset;
    JumperPresetTypes presetType = JumperPresetTypes::Normal;
    int level = 0;
    int levelTopRow = NO_GOAL;
    float fullCoinChance = 0;
  };

  // How many rows exist above the creature.
  static int RowsAhead(const JumperPresetData& preset) { return preset.gridHeight - ROWS_KEPT; }

  explicit JumperRows(Climb climb);

  const JumperPresetData& Preset() const { return *climb.preset; }
  JumperPresetTypes PresetType() const { return climb.presetType; }
  int LevelTopRow() const { return climb.levelTopRow; }
  bool CanDoSpaceTransition() const;
  // Once the goal's row has been made, none follows.
  bool IsComplete() const { return climb.levelTopRow != NO_GOAL && gridTopIndex > climb.levelTopRow; }
  // It falls with each whole length of the level table that the level has passed.
  float CoinSpawnChance() const;
  // The rows climbed, given that each jump asks for one more row.
  int Score() const { return gridTopIndex - scoreModif; }
  void LowerScore(int rows) { scoreModif += rows; }

  std::optional<RowPlan> GenerateRow();
  // Goes on without end in the portal's world, from one lone platform.
  void ContinueInSpace(Asset<JumperPresetData> preset);
  // For testers: the following rows count as that much higher. The path goes on from where it is, unplanned.
  void SkipRowNumbers(int rows) {
    gridTopIndex += rows;
    plannedPath.clear();
  }
  int GridTopIndex() const { return gridTopIndex; }

 private:
  // The creature's own, and three below it.
  static constexpr int ROWS_KEPT = 4;

  void SetPowerupSpawnMap();
  void PlanPathToGoal();
  bool IsReachable(int column) const;
  bool LeadsToGoal(int column) const;
  std::optional<PlatformPlan> TrySpawnPlatform(int column) const;
  PlatformPlan SidePlatform(int column, int firstType, int lastType) const;
  void LoadPlatform(PlatformPlan& platform) const;
  void GiveEachPlatformAWayOn(RowPlan& plan, int firstColumn, int lastColumn) const;
  bool IsPowerUpRow() const;
  void StepCorrectPath(int firstColumn, int lastColumn);
  void CheckForNewPlatformTypeUnlock() const;

  Climb climb;
  int gridTopIndex = 1;  // The next row's number, which decides what it holds.
  int gridIndex = 1;     // Its place in the grid.
  int scoreModif = 0;
  int correctPathX = START_COLUMN;
  std::vector<bool> rowBelow;
  std::vector<bool> standableBelow;  // Not a fake.
  std::vector<int> powerupSpawnDistances;
  std::vector<int> plannedPath;  // The correct path's column by row number, up to the goal.
};

}  // namespace MiniGames::Jumper
