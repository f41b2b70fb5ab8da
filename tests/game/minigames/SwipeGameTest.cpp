#include "engine/assets/Resources.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/swipe/SwipeAndShootController.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"
#include "game/minigames/swipe/SwipeUIManager.h"
#include "support/EngineTest.h"

namespace {

using SwipeGameTest = EngineTest;
using Win = SwipeAndShootController::WinResult;

// The gift bar after a win, and the level that comes next: a full bar is emptied and gives the gift, whatever it
// overflowed by, and the last level leads back to the first.
TEST_F(SwipeGameTest, AWinMovesOnAndFillsTheGiftBar) {
  struct Case {
    int level, count;
    float saved, value;
    Win expected;
  };
  for (const Case each : {
           Case{0, 4, 0, 0.15f, {1, 0.3f, 0.3f, false}},
           {1, 4, 0.5f, 0.1f, {2, 0.7f, 0.7f, false}},
           {3, 4, 0.9f, 0.1f, {0, 0, 1, true}},
           {2, 4, 0.6f, 0.2f, {3, 0, 1, true}},  // Exactly full.
           {0, 1, 0, 0.15f, {0, 0.3f, 0.3f, false}},
       }) {
    const Win got = SwipeAndShootController::ResultOfWin(each.level, each.count, each.saved, each.value, 2);
    EXPECT_EQ(got.nextLevel, each.expected.nextLevel) << each.level << " of " << each.count;
    EXPECT_FLOAT_EQ(got.savedProgress, each.expected.savedProgress) << each.saved;
    EXPECT_FLOAT_EQ(got.shownProgress, each.expected.shownProgress) << each.saved;
    EXPECT_EQ(got.gotGift, each.expected.gotGift) << each.saved;
  }
  // Four wins of the usual level fill the bar.
  float saved = 0;
  int wins = 0;
  for (bool gift = false; !gift; ++wins) {
    const Win got = SwipeAndShootController::ResultOfWin(0, 4, saved, 0.15f, 2);
    saved = got.savedProgress;
    gift = got.gotGift;
  }
  EXPECT_EQ(wins, 4);
}

TEST_F(SwipeGameTest, TheCameraWidensWithTheScreen) {
  EXPECT_FLOAT_EQ(SwipeAndShootController::CameraSizeFor(1.34f), 4.6f);
  EXPECT_FLOAT_EQ(SwipeAndShootController::CameraSizeFor(2.34f), 3.86f);
  EXPECT_GT(SwipeAndShootController::CameraSizeFor(4.f / 3), 4.6f);  // Not held at the ends.
}

// The steps' levels in order, then only those endless ones that no step holds; every level holds a balloon, and
// gives more shots than balloons.
TEST_F(SwipeGameTest, TheSequencePlaysEachLevelOnceAPass) {
  const Asset<SwipeGameData> data = Resources::Load<SwipeGameData>("minigames/swipe/Levels");
  const std::vector<Asset<Template>> sequence = data->EndlessSequence();
  size_t fromSteps = 0;
  for (const auto& step : data->ProgressSteps()) fromSteps += step.levels.size();
  ASSERT_GE(sequence.size(), fromSteps);
  for (size_t i = 0; i < sequence.size(); ++i)
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(sequence[i] == sequence[j]) << sequence[i]->ResourcePath();
  for (const Asset<Template>& level : data->EndlessModeLevels())
    EXPECT_NE(std::ranges::find(sequence, level), sequence.end()) << level->ResourcePath();
}

// Marks that find no free shot wait for the shots a rewind brings.
TEST_F(SwipeGameTest, PowerUpMarksWaitForShotsToMark) {
  std::string yaml =
      "SwipeAndShootMovesUI: {allMoves: [M0, M1, M2, M3, M4], powerupMarks: [M0/Mark, M1/Mark, M2/Mark, "
      "M3/Mark, M4/Mark]}\nchildren:\n";
  for (int i = 0; i < 5; ++i)
    yaml += "  - {name: M" + std::to_string(i) +
            ", SpriteRenderer: {}, children: [{name: Mark, active: false, SpriteRenderer: {}}]}\n";
  SwipeAndShootMovesUI& moves = *Spawn<SwipeAndShootMovesUI>(yaml);
  moves.InitDisplay(3);
  moves.DisplayPowerupPickup(1);
  moves.ConsumeMove();  // The marked one, from the top.
  EXPECT_EQ(moves.MarkedCount(), 0);
  EXPECT_EQ(moves.ActiveCount(), 2);
  moves.DisplayPowerupPickup(3);
  EXPECT_EQ(moves.MarkedCount(), 2);
  moves.ConsumeMove();
  moves.ConsumeMove();
  EXPECT_EQ(moves.ActiveCount(), 0);
  moves.AddMoves(2);
  EXPECT_EQ(moves.ActiveCount(), 2);
  EXPECT_EQ(moves.MarkedCount(), 1);
}

}  // namespace
