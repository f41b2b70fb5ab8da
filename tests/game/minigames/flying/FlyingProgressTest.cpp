#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/FlyingGameProgress.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"
#include "support/EngineTest.h"

namespace {

using enum LevelType;
using FlyingGameProgress::Position;

// Five levels on each island, as the game has.
class FlyingProgressTest : public EngineTest {
 protected:
  FlyingProgressTest() {
    std::string list = "type: FlyingGameLevelsListData\nareaLevels:\n";
    for (const char* area : {"Ocean", "Desert", "Forest", "Candy"}) {
      list += std::string("  ") + area + ": [";
      for (int i = 0; i < 5; ++i) {
        const std::string path = fmt::format("test/flying/{}{}", area, i);
        AddContent(path, fmt::format("type: FlyingGameLevelData\nlevelIndex: {}\nlevelType: {}\nspeed: 4\n", i, area));
        list += (i ? ", " : "") + path;
      }
      list += "]\n";
    }
    AddContent("test/flying/levels", list);
    levels = Resources::Load<FlyingGameLevelsListData>("test/flying/levels");
  }

  // A won level, reached from the map: the selection names it.
  FlyingGameProgress::Advance Win(Position level) {
    data.SetSelectedLevelType(level.type);
    data.SelectedLevelIndex = level.index;
    data.HasUnlockedNewLevel = false;
    return FlyingGameProgress::UpdateProgress(*levels, level, [this](LevelType area) { clothesOf.push_back(area); });
  }
  void SetFrontier(Position at) {
    data.SetLevelType(at.type);
    data.SetLevelIndex(at.index);
  }
  Position Frontier() const { return {data.LevelType(), data.LevelIndex()}; }

  FlyingGameDataManager& data = FlyingGameDataManager::Instance();
  Asset<FlyingGameLevelsListData> levels;
  std::vector<LevelType> clothesOf;
};

TEST_F(FlyingProgressTest, WinsMoveTheFrontierThroughTheIslandsAndNeverBack) {
  struct Case {
    Position frontier, won, next, frontierAfter;
    bool unlocked, backToMap;
  };
  for (const Case& c : {
           // The frontier's next level, then an island finished: the next one opens at its first level.
           Case{{Ocean, 0}, {Ocean, 0}, {Ocean, 1}, {Ocean, 1}, true, false},
           Case{{Ocean, 4}, {Ocean, 4}, {Desert, 0}, {Desert, 0}, true, true},
           // A replay behind the frontier, or one that runs on into its island, saves nothing lower.
           Case{{Desert, 3}, {Ocean, 2}, {Ocean, 3}, {Desert, 3}, false, false},
           Case{{Desert, 3}, {Desert, 0}, {Desert, 1}, {Desert, 3}, false, false},
           // While Candy is the frontier, an earlier island's last level leads to the next island's first.
           Case{{Candy, 2}, {Ocean, 4}, {Desert, 0}, {Candy, 2}, false, false},
           Case{{Candy, 2}, {Forest, 4}, {Candy, 0}, {Candy, 2}, false, false},
           // Candy's last marks the whole game; from there the levels go round.
           Case{{Candy, 4}, {Candy, 4}, {Candy, 5}, {Candy, 5}, true, true},
           Case{{Candy, 5}, {Candy, 4}, {Ocean, 0}, {Candy, 5}, false, false},
       }) {
    SetFrontier(c.frontier);
    const FlyingGameProgress::Advance advance = Win(c.won);
    EXPECT_EQ(advance.next, c.next) << EnumName(c.won.type) << c.won.index;
    EXPECT_EQ(Frontier(), c.frontierAfter) << EnumName(c.won.type) << c.won.index;
    EXPECT_EQ(data.HasUnlockedNewLevel, c.unlocked) << EnumName(c.won.type) << c.won.index;
    EXPECT_EQ(advance.completedFrontier, c.backToMap) << EnumName(c.won.type) << c.won.index;
    EXPECT_EQ(data.SelectedLevelType(), c.next.type);
    EXPECT_EQ(data.SelectedLevelIndex, c.next.index);
  }
  // Only the finished frontier islands gave their clothes, and the waiting hat is the last next island's.
  EXPECT_EQ(clothesOf, (std::vector{Ocean, Candy}));
  EXPECT_EQ(data.IsHatUnlocked(), Ocean);
}

TEST_F(FlyingProgressTest, TheMultiplierStepsWithinItsBounds) {
  struct Case {
    float before, afterLoss, afterWin;
  };
  for (const Case c : {Case{1.2f, 1, 1.25f}, {0.8f, 0.75f, 0.85f}, {0.75f, 0.75f, 0.8f}, {1.25f, 1, 1.25f}}) {
    EXPECT_NEAR(FlyingGameProgress::AfterLoss(c.before), c.afterLoss, 1e-4) << c.before;
    EXPECT_NEAR(FlyingGameProgress::AfterWin(c.before), c.afterWin, 1e-4) << c.before;
  }
}

// What a damaged file holds reads as the nearest the game writes, and the level list bounds the index.
TEST_F(FlyingProgressTest, BadSavedValuesReadAsTheNearestTheGameWrites) {
  struct Case {
    int type, index;
    double multiplier;
    Position read;
    float difficulty;
  };
  for (const Case c :
       {Case{9, 99, 50, {Candy, 5}, 1.25f}, {-1, -5, -3, {Ocean, 0}, 0.75f}, {1, 99, 1.1, {Desert, 4}, 1.1f}}) {
    SavedData::SetInt("FlyingGameLevelType", c.type);
    SavedData::SetInt("FlyingGameLevelIndex", c.index);
    SavedData::SetDouble("FlyingGameDifficultyMultiplier", c.multiplier);
    Restart();
    FlyingGameProgress::RepairProgress(*levels);
    const FlyingGameDataManager& fresh = FlyingGameDataManager::Instance();
    EXPECT_EQ((Position{fresh.LevelType(), fresh.LevelIndex()}), c.read) << c.type << " " << c.index;
    EXPECT_NEAR(fresh.DifficultyMultiplier(), c.difficulty, 1e-4);
    EXPECT_EQ(SavedData::GetInt("FlyingGameLevelIndex"), c.read.index);
  }
}

TEST_F(FlyingProgressTest, TheTestersJumpStaysWithinTheIslandsAndTheirLevels) {
  SetFrontier({Desert, 3});
  EXPECT_FALSE(FlyingGameProgress::DebugJump(*levels, Bonus, 0));
  EXPECT_FALSE(FlyingGameProgress::DebugJump(*levels, Forest, 5));
  EXPECT_FALSE(FlyingGameProgress::DebugJump(*levels, Ocean, -1));
  EXPECT_FALSE(data.IsCommandOverride);
  // Behind the frontier it only selects; within it moves the index up; beyond it moves the island.
  EXPECT_TRUE(FlyingGameProgress::DebugJump(*levels, Ocean, 4));
  EXPECT_EQ(Frontier(), (Position{Desert, 3}));
  EXPECT_TRUE(FlyingGameProgress::DebugJump(*levels, Desert, 1));
  EXPECT_EQ(Frontier(), (Position{Desert, 3}));
  EXPECT_TRUE(FlyingGameProgress::DebugJump(*levels, Desert, 4));
  EXPECT_EQ(Frontier(), (Position{Desert, 4}));
  EXPECT_TRUE(FlyingGameProgress::DebugJump(*levels, Forest, 2));
  EXPECT_EQ(Frontier(), (Position{Forest, 2}));
  EXPECT_EQ(data.SelectedLevelType(), Forest);
  EXPECT_TRUE(data.IsCommandOverride);
}

}  // namespace
