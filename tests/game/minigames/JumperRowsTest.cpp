/*
 * Checks the generator that plans the platforms of a climb row by row, without a scene. Two tests
 * run it over thousands of seeds and follow the platforms upwards, to show that a way up exists
 * and that no platform is a dead end. The others check fixed results: when the platform types come
 * in, where power-ups stand and how coins thin out. Rows have to be asked for in order, as each
 * plan builds on those before it.
 */
#include "game/minigames/jumper/world/JumperRows.h"

#include "engine/base/maths/Random.h"
#include "game/core/data/PlayerDataManager.h"
#include "support/EngineTest.h"

namespace MiniGames::Jumper {
namespace {

// Serves both as the type of the platform that cannot be stood on and as the highest type
// unlocked, which lets fakes appear from the start of a climb.
constexpr int FAKE = 3;

class JumperRowsTest : public EngineTest {
 protected:
  JumperRows Climb(int level, int top) { return JumperRows({normal, JumperPresetTypes::Normal, level, top, 0.35f}); }

  // The rows that carry that load.
  static std::vector<int> RowsWith(PlatformLoad load, JumperRows rows) {
    // The generator is taken by value, so the caller's own copy does not advance. The loop ends
    // when no further row is given and so needs a climb with a goal. A row is listed once for each
    // platform that matches.
    std::vector<int> found;
    while (const std::optional<RowPlan> plan = rows.GenerateRow()) {
      for (const auto& platform : plan->columns) {
        if (platform && platform->load == load) found.push_back(plan->row);
      }
    }
    return found;
  }

  Asset<JumperPresetData> normal = Resources::Load<JumperPresetData>("minigames/jumper/presets#Normal");
  Asset<JumperPresetData> portal = Resources::Load<JumperPresetData>("minigames/jumper/presets#Portal");
};

// Follows every real platform that a jump can reach, without looking at which is marked as correct.
TEST_F(JumperRowsTest, ThereIsAlwaysAWayUpToTheGoalAndOnThroughSpace) {
  PlayerDataManager::Instance().SetUnlockedJumperPlatformTypes(FAKE);
  for (int seed = 0; seed < 3000; ++seed) {
    // Seeding comes before the generator is built, so the seed named in a failure is enough to
    // repeat that climb.
    Random::Seed(seed);
    const int level = seed % 20;
    const bool goesToSpace = level >= std::ssize(normal->levelDistances);
    const int goal = goesToSpace ? JumperRows::SPACE_TRANSITION_PLATFORM : normal->LevelDistance(level);
    JumperRows rows = Climb(level, goal);
    std::set<int> reached{JumperRows::START_COLUMN};
    for (int row = 1; row <= goal + (goesToSpace ? 40 : 0); ++row) {
      // The switch to space comes after the goal row has been made and before the next is asked
      // for; forty more rows then show that the path carries on across the change.
      if (row == goal + 1) rows.ContinueInSpace(portal);
      const RowPlan plan = rows.GenerateRow().value();
      std::set<int> next;
      for (int column = 0; column < std::ssize(plan.columns); ++column) {
        const auto& platform = plan.columns[column];
        // A jump goes one row up and one column to the side. From column 3 only 2 and 4 can be
        // reached, so a platform directly above does not help.
        if (platform && platform->type != FAKE && (reached.contains(column - 1) || reached.contains(column + 1)))
          next.insert(column);
      }
      reached = next;
      ASSERT_FALSE(reached.empty()) << "seed " << seed << ", row " << row;
      if (row != goal) continue;
      // The first column reached is enough to look at here: whichever way was taken, the goal row
      // has to hold the gift, or the rocket when the climb goes on to space.
      ASSERT_EQ(plan.columns[*reached.begin()]->load, goesToSpace ? PlatformLoad::SpaceRocket : PlatformLoad::Gift);
    }
  }
}

// A child who only ever jumps where something stands never has to fall, and in a level always comes to the gift.
TEST_F(JumperRowsTest, NoPlatformThatCanBeStoodOnLeadsNowhere) {
  PlayerDataManager::Instance().SetUnlockedJumperPlatformTypes(FAKE);
  const auto standable = [](const RowPlan& plan, int column) {
    // Columns beyond either edge count as empty, so the callers can ask for column - 1 and column
    // + 1 without checking first.
    return column >= 0 && column < std::ssize(plan.columns) && plan.columns[column] &&
           plan.columns[column]->type != FAKE;
  };
  for (int seed = 0; seed < 2000; ++seed) {
    Random::Seed(seed);
    const int level = seed % 21;
    const bool endless = level == 20;
    // Levels 0 to 17 use their own distance, 18 and 19 climb 270 rows, and 20 stands for the
    // endless climb, of which 150 rows are looked at.
    const int goal = endless ? JumperRows::NO_GOAL : level < 18 ? normal->LevelDistance(level) : 270;
    JumperRows rows = Climb(level, goal);
    RowPlan below{.columns = std::vector<std::optional<PlatformPlan>>(7)};
    // The ground below row 1 is a row with a single platform. A default plan has to count as real,
    // or the first row would go unchecked.
    below.columns[JumperRows::START_COLUMN] = PlatformPlan{};
    for (int row = 1; row <= (endless ? 150 : goal); ++row) {
      const RowPlan plan = rows.GenerateRow().value();
      for (int column = 0; column < 7; ++column) {
        // Stricter than following the reachable columns: a platform that can be stood on needs a
        // way onwards even if no path leads to it.
        if (standable(below, column))
          ASSERT_TRUE(standable(plan, column - 1) || standable(plan, column + 1))
              << "seed " << seed << ", row " << row << ", column " << column;
      }
      below = plan;
    }
  }
}

TEST_F(JumperRowsTest, TheFirstLevelsHaveOnlyPlainPlatformsAndLaterOnesBringTheOthersForGood) {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  for (int level = 0; level < 9; ++level) {
    JumperRows rows = Climb(level, normal->LevelDistance(level));
    while (const std::optional<RowPlan> plan = rows.GenerateRow()) {
      for (const auto& platform : plan->columns) EXPECT_TRUE(!platform || platform->type == 0) << level;
    }
  }
  JumperRows rows = Climb(0, JumperRows::NO_GOAL);
  for (int row = 1; row <= 100; ++row) {
    rows.GenerateRow();
    // The three comparisons add up to the number of types unlocked: 0 up to row 25, 1 from row 26,
    // 2 from 51 and 3 from 76. The count is kept in the player's data, so it outlasts the climb.
    EXPECT_EQ(player.UnlockedJumperPlatformTypes(), (row >= 26) + (row >= 51) + (row >= 76)) << row;
  }
}

TEST_F(JumperRowsTest, PowerUpsAreSpreadOverALevelAndCoinsRunOut) {
  using Rows = std::vector<int>;
  EXPECT_EQ(RowsWith(PlatformLoad::PowerUp, Climb(1, 30)), Rows{});
  EXPECT_EQ(RowsWith(PlatformLoad::PowerUp, Climb(5, 30)), (Rows{8, 24}));
  // A long climb has one at every fiftieth row below its goal of 270, while the 30 rows of level 5
  // hold two and those of level 1 none.
  EXPECT_EQ(RowsWith(PlatformLoad::PowerUp, Climb(18, 270)), (Rows{50, 100, 150, 200, 250}));
  EXPECT_FLOAT_EQ(Climb(17, 80).CoinSpawnChance(), 0.35f);
  // From 0.35 the chance falls to 0.35 * 0.3 = 0.105 at level 18, and by level 36 no coin is left.
  EXPECT_FLOAT_EQ(Climb(18, 270).CoinSpawnChance(), 0.105f);
  EXPECT_EQ(RowsWith(PlatformLoad::Coin, Climb(36, 270)), Rows{});
}

}  // namespace
}  // namespace MiniGames::Jumper
