/*
 * Builds a climb one row at a time. GenerateRow takes the correct path's column, rolls side
 * platforms around it, adds one where something standable below would have no way on, and
 * remembers the result for the next call. That memory is two masks: rowBelow marks where any
 * platform lies, standableBelow leaves out the fakes. In a climb to a goal the constructor plans
 * the path, and its last column steers the side platforms; without a goal the path is stepped as
 * rows come.
 */
#include "game/minigames/jumper/world/JumperRows.h"

#include "engine/base/maths/Random.h"
#include "game/core/data/PlayerDataManager.h"

namespace MiniGames::Jumper {

namespace {

// Below this row the outermost columns stay empty.
constexpr int FIRST_WIDE_ROW = 50;
// The fake's index: it carries no load and does not count as standable.
constexpr int BARE_PLATFORM_TYPE = 3;
constexpr float COIN_CHANCE_DROP = 0.7f;
constexpr float POWERUP_SPAWN_THRESHOLD = 0.25f;
constexpr int DEFAULT_POWERUP_ROW_INDEX = 50;
// The creature's height at which each further type of platform joins in, for good.
constexpr std::array PLATFORM_TYPE_UNLOCK_HEIGHTS{20, 45, 70};

// Range leaves out its upper bound, so this is an even choice between 0 and 1.
int RandomStep() { return Random::Range(0, 2) == 0 ? 1 : -1; }

bool OneInFour() { return Random::Range(0, 4) == 0; }

int FirstColumn(int row) { return row < FIRST_WIDE_ROW ? 1 : 0; }

// At an edge the step is forced inwards: with columns 1 to 5, column 1 leads to 2 and column 5 to
// 4.
int NextPathColumn(int column, int firstColumn, int lastColumn) {
  return column + (column <= firstColumn ? 1 : column >= lastColumn ? -1 : RandomStep());
}

}  // namespace

JumperRows::JumperRows(Climb climb)
    : climb(std::move(climb)), rowBelow(Preset().gridWidth), standableBelow(Preset().gridWidth) {
  SetPowerupSpawnMap();
  rowBelow[START_COLUMN] = standableBelow[START_COLUMN] = true;
  // Row 1 lies one step off the start. This has to come before PlanPathToGoal, which takes the
  // column as row 1's.
  correctPathX += RandomStep();
  // Score is 0 once the rows ahead are made: with 10 of them gridTopIndex is then 11, and 11 - 11
  // = 0.
  scoreModif = RowsAhead(Preset()) + 1;
  PlanPathToGoal();
}

// The path is drawn whole beforehand, so that every row knows where the goal will be.
void JumperRows::PlanPathToGoal() {
  if (climb.levelTopRow == NO_GOAL) return;
  plannedPath.assign(climb.levelTopRow + 1, START_COLUMN);
  for (int row = 1, column = correctPathX; row <= climb.levelTopRow; ++row) {
    plannedPath[row] = column;
    // The same bounds as GenerateRow uses for this row, so the planned column is one that the row
    // fills.
    column = NextPathColumn(column, FirstColumn(row), Preset().gridWidth - 1 - FirstColumn(row));
  }
}

bool JumperRows::CanDoSpaceTransition() const {
  return climb.levelTopRow == SPACE_TRANSITION_PLATFORM && climb.presetType != JumperPresetTypes::Portal;
}

float JumperRows::CoinSpawnChance() const {
  // Whole division: with a table of 10 levels, level 9 keeps the full chance, level 10 has 30% of
  // it, and from level 20 it is below zero, so no coin passes the roll.
  const int tablesPassed = climb.level / static_cast<int>(Preset().levelDistances.size());
  return climb.fullCoinChance * (1 - COIN_CHANCE_DROP * static_cast<float>(tablesPassed));
}

// A level is cut into equal stretches, with a power-up in the middle of each.
void JumperRows::SetPowerupSpawnMap() {
  const int top = climb.levelTopRow;
  const bool isEggRun = climb.presetType == JumperPresetTypes::Portal &&
                        PlayerDataManager::Instance().PortalState() == PortalStates::SpawnEgg;
  if (isEggRun || top == NO_GOAL || top >= Preset().LastLevelDistance()) {
    powerupSpawnDistances = {DEFAULT_POWERUP_ROW_INDEX};
    return;
  }
  // With a last distance of 200 a stretch is at most 50 rows, so a top of 120 is cut into 3
  // stretches of 40. The list becomes 20, 60, 100 and 140, the last of which lies above the goal.
  const int longest = static_cast<int>(static_cast<float>(Preset().LastLevelDistance()) * POWERUP_SPAWN_THRESHOLD);
  const int stretches = (top + longest - 1) / longest;
  const int first = (top / stretches + 1) / 2;
  for (int stretch = 0; stretch <= stretches; ++stretch) powerupSpawnDistances.push_back(first * (2 * stretch + 1));
}

std::optional<RowPlan> JumperRows::GenerateRow() {
  if (IsComplete()) {
    // No row follows the goal, yet Score must still rise with a jump: lowering this by one does
    // what a new row would.
    --scoreModif;
    return std::nullopt;
  }
  const int firstColumn = FirstColumn(gridTopIndex);
  const int lastColumn = Preset().gridWidth - 1 - firstColumn;
  // Replaces the step taken after the last row. Beyond the plan, or without one, that step stands.
  if (gridTopIndex < std::ssize(plannedPath)) correctPathX = plannedPath[gridTopIndex];
  RowPlan plan{.row = gridIndex, .columns = std::vector<std::optional<PlatformPlan>>(Preset().gridWidth)};
  for (int column = firstColumn; column <= lastColumn; ++column) {
    if (IsReachable(column)) plan.columns[column] = TrySpawnPlatform(column);
  }
  if (gridTopIndex != climb.levelTopRow) GiveEachPlatformAWayOn(plan, firstColumn, lastColumn);
  for (size_t column = 0; column < rowBelow.size(); ++column) {
    rowBelow[column] = plan.columns[column].has_value();
    standableBelow[column] = rowBelow[column] && plan.columns[column]->type != BARE_PLATFORM_TYPE;
  }
  StepCorrectPath(firstColumn, lastColumn);
  ++gridTopIndex;
  ++gridIndex;
  CheckForNewPlatformTypeUnlock();
  return plan;
}

bool JumperRows::IsReachable(int column) const {
  const auto standsBelow = [this](int other) { return other >= 0 && other < std::ssize(rowBelow) && rowBelow[other]; };
  // The path's column needs no look at rowBelow: it is one step from a column that was itself on
  // the path, and TrySpawnPlatform does not leave that one empty.
  return column == correctPathX || standsBelow(column - 1) || standsBelow(column + 1);
}

// Within as many columns of the goal as there are rows left to it.
bool JumperRows::LeadsToGoal(int column) const {
  // ContinueInSpace keeps the old plan but sets the top row to 0, so the second test then lets any
  // column through.
  if (plannedPath.empty() || gridTopIndex > climb.levelTopRow) return true;
  return std::abs(column - plannedPath[climb.levelTopRow]) <= climb.levelTopRow - gridTopIndex;
}

std::optional<PlatformPlan> JumperRows::TrySpawnPlatform(int column) const {
  PlatformPlan platform{.isCorrectPath = column == correctPathX};
  if (gridTopIndex == climb.levelTopRow) {
    platform.load = CanDoSpaceTransition() ? PlatformLoad::SpaceRocket : PlatformLoad::Gift;
    return platform.isCorrectPath ? std::optional(platform) : std::nullopt;
  }

  const int types = static_cast<int>(Preset().platformPrefabs.size());
  if (!platform.isCorrectPath) {
    if (OneInFour()) return std::nullopt;
    // The type is rolled before the goal is considered, because a fake may stand where the goal is
    // out of reach.
    platform = SidePlatform(column, 1, types);
    if (platform.type != BARE_PLATFORM_TYPE && !LeadsToGoal(column)) return std::nullopt;
    return platform;
  }
  // Type 0 unless this roll comes up. With four prefabs it gives 0 to 2, so the path does not get
  // the fake.
  if (OneInFour()) platform.type = Random::Range(0, types - 1);
  // Takes the smaller of the two: with 1 unlocked, a rolled 2 becomes 1.
  platform.type = std::clamp(PlayerDataManager::Instance().UnlockedJumperPlatformTypes(), 0, platform.type);
  LoadPlatform(platform);
  return platform;
}

// Of a type from the range, as far as the player has come.
PlatformPlan JumperRows::SidePlatform(int column, int firstType, int lastType) const {
  PlatformPlan platform{.type = Random::Range(firstType, lastType), .isCorrectPath = column == correctPathX};
  platform.type = std::clamp(PlayerDataManager::Instance().UnlockedJumperPlatformTypes(), 0, platform.type);
  LoadPlatform(platform);
  return platform;
}

void JumperRows::LoadPlatform(PlatformPlan& platform) const {
  if (platform.type == BARE_PLATFORM_TYPE) return;
  if (platform.isCorrectPath && climb.level >= Preset().powerupSpawnLevel && IsPowerUpRow()) {
    platform.load = PlatformLoad::PowerUp;
  } else if (Random::Value() < CoinSpawnChance()) {
    platform.load = PlatformLoad::Coin;
  }
}

// A platform below with nothing to stand on above it gets one, on the side that is nearer the goal.
void JumperRows::GiveEachPlatformAWayOn(RowPlan& plan, int firstColumn, int lastColumn) const {
  const auto standable = [&](int column) {
    return column >= firstColumn && column <= lastColumn && plan.columns[column] &&
           plan.columns[column]->type != BARE_PLATFORM_TYPE;
  };
  const int goal = plannedPath.empty() ? -1 : plannedPath[climb.levelTopRow];
  const int types = static_cast<int>(Preset().platformPrefabs.size());
  for (int below = 0; below < std::ssize(standableBelow); ++below) {
    // Platforms added earlier in this loop count too: one put in column 3 for column 2 also serves
    // column 4.
    if (!standableBelow[below] || standable(below - 1) || standable(below + 1)) continue;
    std::vector<int> sides;
    for (const int side : {below - 1, below + 1}) {
      if (side >= firstColumn && side <= lastColumn && LeadsToGoal(side)) sides.push_back(side);
    }
    if (sides.empty()) continue;
    int column = sides[Random::Range(0, static_cast<int>(sides.size()))];
    if (goal >= 0)
      column = std::abs(sides.front() - goal) <= std::abs(sides.back() - goal) ? sides.front() : sides.back();
    // May replace a fake rolled there. With four prefabs the roll is 1 or 2, so the new one can be
    // stood on.
    plan.columns[column] = SidePlatform(column, 1, types - 1);
  }
}

bool JumperRows::IsPowerUpRow() const {
  const bool repeats = climb.levelTopRow == NO_GOAL || climb.levelTopRow > Preset().LastLevelDistance() ||
                       climb.presetType == JumperPresetTypes::Portal;
  // A list that starts with 50 repeats at rows 50, 100 and 150; otherwise the row itself must be
  // listed.
  return repeats ? gridTopIndex % powerupSpawnDistances.front() == 0
                 : std::ranges::count(powerupSpawnDistances, gridTopIndex) > 0;
}

void JumperRows::StepCorrectPath(int firstColumn, int lastColumn) {
  correctPathX = NextPathColumn(correctPathX, firstColumn, lastColumn);
}

void JumperRows::CheckForNewPlatformTypeUnlock() const {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const size_t unlocked = player.UnlockedJumperPlatformTypes();
  // gridTopIndex already names the next row, so with 10 rows ahead 31 gives height 20, the first
  // unlock. LowerScore has no effect on this.
  const int height = gridTopIndex - RowsAhead(Preset()) - 1;
  if (unlocked < PLATFORM_TYPE_UNLOCK_HEIGHTS.size() && height == PLATFORM_TYPE_UNLOCK_HEIGHTS[unlocked])
    player.SetUnlockedJumperPlatformTypes(static_cast<int>(unlocked) + 1);
}

void JumperRows::ContinueInSpace(Asset<JumperPresetData> preset) {
  climb.preset = std::move(preset);
  climb.presetType = JumperPresetTypes::Portal;
  // IsComplete turns false again and GenerateRow resumes, with gridTopIndex and the score running
  // on.
  climb.levelTopRow = NO_GOAL;
  rowBelow.assign(Preset().gridWidth, false);
}

}  // namespace MiniGames::Jumper
