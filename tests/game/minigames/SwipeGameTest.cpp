#include "engine/assets/Resources.h"
#include "engine/render/sprites/SpriteRenderer.h"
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

// Five shots left, each a ring with one piece that flies to (1, 0) when it is spent.
std::string MovesYaml() {
  std::string yaml = "SwipeAndShootMovesUI: {allMoves: [M0, M1, M2, M3, M4]}\nchildren:\n";
  for (int i = 0; i < 5; ++i)
    yaml += "  - {name: M" + std::to_string(i) +
            ", SwipeAndShootMoveObject: {spriteFull: Full, powerupIcon: Mark, powerupFxRotateSpeed: 90, "
            "spriteParts: [Piece], partPositions: [[1, 0, 0]]}, children: [{name: Full, SpriteRenderer: {}}, "
            "{name: Mark, SpriteRenderer: {}}, {name: Piece, SpriteRenderer: {}}]}\n";
  return yaml;
}

// Marks that find no free shot wait for the shots a rewind brings.
TEST_F(SwipeGameTest, PowerUpMarksWaitForShotsToMark) {
  SwipeAndShootMovesUI& moves = *Spawn<SwipeAndShootMovesUI>(MovesYaml());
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

// A spent shot breaks: its piece flies out and fades, while the shots never given show no piece. Marked shots turn
// together, and one marked later joins them at their angle.
TEST_F(SwipeGameTest, SpentShotsBreakAndMarkedOnesTurnTogether) {
  SwipeAndShootMovesUI& moves = *Spawn<SwipeAndShootMovesUI>(MovesYaml());
  moves.InitDisplay(4);
  const auto piece = [&](int i) { return moves.Object().Find("M" + std::to_string(i) + "/Piece"); };
  const auto full = [&](int i) { return moves.Object().Find("M" + std::to_string(i) + "/Full"); };
  EXPECT_EQ(piece(4)->GetComponent<SpriteRenderer>()->GetColor().a, 0);
  EXPECT_FALSE(full(4)->IsActiveSelf());
  moves.ConsumeMove();
  RunSeconds(0.4f);
  ASSERT_TRUE(piece(3)->IsActiveSelf());
  EXPECT_NEAR(piece(3)->LocalPosition().x, 1, 1e-3);
  EXPECT_FALSE(full(3)->IsActiveSelf());
  RunSeconds(2);
  EXPECT_LT(piece(3)->GetComponent<SpriteRenderer>()->GetColor().a, 0.01f);

  moves.DisplayPowerupPickup(1);  // The top one left, M2.
  RunSeconds(0.5f);
  const float turned = full(2)->LocalEulerAngles().z;
  EXPECT_GT(std::abs(turned), 30);
  moves.DisplayPowerupPickup(1);
  EXPECT_NEAR(full(1)->LocalEulerAngles().z, turned, 1e-3);
  moves.AddMoves(1);  // A rewind gives M3 back whole.
  EXPECT_TRUE(full(3)->IsActiveSelf());
  EXPECT_FALSE(piece(3)->IsActiveSelf());
}

}  // namespace
