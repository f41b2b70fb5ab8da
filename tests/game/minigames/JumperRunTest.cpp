#include "engine/base/routines/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/world/JumperGrid.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "support/EngineTest.h"

namespace MiniGames::Jumper {
namespace {

using State = JumperControllerV2::JumperState;

class JumperRunTest : public EngineTest {
 protected:
  JumperRunTest() {
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
    temp.JumperToysCount = 19;
    player.AddCoins(100);
  }

  void Open(const char* scene) {
    SceneManager::Instance().Load(scene);
    RunSeconds(2);
    jumper = FindComponent<JumperControllerV2>();
  }
  JumperUIController& Ui() const { return jumper->UiManager(); }
  void Press(int direction) const { direction > 0 ? Ui().RightButtonPress() : Ui().LeftButtonPress(); }
  int SafeSide() const { return jumper->Grid().CorrectColumn(jumper->Row() + 1).value() - jumper->Column(); }
  void Land() {
    while (jumper->IsJumping() || jumper->State() == State::INROCKET) RunFrames();
  }
  void Win() {
    for (; jumper->State() == State::GAMEPLAY; Land()) Press(SafeSide());
    RunSeconds(1.1f);
  }
  // The outermost column is empty this low.
  void Fall() {
    for (; jumper->State() == State::GAMEPLAY; Land()) Press(-1);
    RunSeconds(1.6f);
  }
  // As far as the moment in which the room begins to load.
  void GoHome() {
    Ui().HomeButton()->onClick.Raise();
    while (!SceneTransitionController::Instance().SceneLoadInProgress()) RunFrames();
  }
  static bool WearsHelmet() {
    return FindObject("Figure")->GetComponent<SkeletonAnimation>()->GetSkeleton().SlotAttachment("helmet") != nullptr;
  }

  PlayerDataManager& player = PlayerDataManager::Instance();
  TempDataManager& temp = TempDataManager::Instance();
  Ref<JumperControllerV2> jumper;
};

TEST_F(JumperRunTest, ATapLateInAFlightWaitsForTheLanding) {
  Open("Jumper");
  Press(SafeSide());
  RunSeconds(0.35f);
  Press(SafeSide());
  EXPECT_EQ(jumper->Row(), 1);
  RunSeconds(1);
  EXPECT_EQ(jumper->Row(), 2);
  EXPECT_EQ(jumper->State(), State::GAMEPLAY);
}

// Some have a trampoline so near the top that it must not throw its full distance.
TEST_F(JumperRunTest, EveryLevelEndsOnItsGift) {
  for (int level = 0; level < 17; ++level) {
    Open("Jumper");
    Win();
    ASSERT_EQ(jumper->State(), State::WIN) << level;
    EXPECT_EQ(jumper->Row(), jumper->Grid().Rows().LevelTopRow());
    EXPECT_EQ(player.JumperHighScore(), jumper->Row());
    EXPECT_EQ(player.MinigameLevel(), level + 1);
  }
}

TEST_F(JumperRunTest, ARewindThatCanNoLongerBePaidEndsTheGame) {
  Open("Jumper");
  Fall();
  player.AddCoins(-player.Coins());
  Ui().RewindPopup()->OnCoinsClick();
  EXPECT_EQ(jumper->State(), State::GAMEOVER);
  EXPECT_FALSE(Ui().RewindPopup()->IsActiveAndEnabled());
  EXPECT_TRUE(Ui().LosePopup()->IsActiveAndEnabled());
}

TEST_F(JumperRunTest, PausingInTheFrameOfLeavingDoesNotFreezeTheLoadingScreen) {
  Open("Jumper");
  Ui().HomeButton()->Click();
  Ui().OnPause();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(JumperRunTest, ThePortalsEggIsAllThatItsRunGives) {
  player.SetPortalState(PortalStates::SpawnEgg);
  player.SetPortalMinigameLevel(3);
  temp.SelectedAnimalForJumper = AnimalTypes::FireFox;
  Open("JumperPortal");
  EXPECT_TRUE(WearsHelmet());
  Win();
  GoHome();
  EXPECT_EQ(player.PortalState(), PortalStates::SpawnStar);
  EXPECT_EQ(player.PortalMinigameLevel(), 4);
  EXPECT_TRUE(temp.WonPortal && temp.ClosePortal);
  EXPECT_EQ(player.MinigameLevel(), 0);
  EXPECT_TRUE(GiftsDataManager::Instance().Gifts().empty());
}

TEST_F(JumperRunTest, AfterTheStarThePortalHasNoGoalButRewindsAndRetries) {
  player.SetPortalState(PortalStates::SpawnStar);
  Open("JumperPortal");
  Win();
  EXPECT_TRUE(CollectablesDataManager::Instance().CollectedJumperPortalStar());
  EXPECT_EQ(player.PortalState(), PortalStates::SpawnCoins);

  Open("JumperPortal");
  EXPECT_EQ(jumper->Grid().Rows().LevelTopRow(), JumperRows::NO_GOAL);
  Fall();
  EXPECT_TRUE(Ui().RewindPopup()->IsActiveAndEnabled());
  Ui().WatchAdPopupCloseButton()->Click();
  Ui().LosePopupReplayButton()->Click();
  RunSeconds(3);
  EXPECT_FALSE(jumper);
  EXPECT_TRUE(SceneManager::Instance().IsLoaded("JumperPortal"));
  EXPECT_FALSE(temp.ClosePortal);
}

TEST_F(JumperRunTest, AFallOnTheWayToThePortalsEggHasNoSecondChanceAndMakesTheNextRunShorter) {
  player.SetPortalState(PortalStates::SpawnEgg);
  player.SetPortalMinigameLevel(3);
  Open("JumperPortal");
  Fall();
  EXPECT_EQ(jumper->State(), State::GAMEOVER);
  EXPECT_FALSE(Ui().LosePopupReplayButton()->IsActiveAndEnabled());
  GoHome();
  EXPECT_EQ(player.PortalMinigameLevel(), 2);
  EXPECT_TRUE(temp.ClosePortal);
}

TEST_F(JumperRunTest, LeavingThePortalEarlyIsNoWin) {
  player.SetPortalState(PortalStates::SpawnEgg);
  Open("JumperPortal");
  GoHome();
  EXPECT_FALSE(temp.WonPortal);
  EXPECT_EQ(player.PortalMinigameLevel(), 1);
}

TEST_F(JumperRunTest, ARetryFromSpaceLeavesTheHelmetBehind) {
  player.SetMinigameLevel(17);
  Open("Jumper");
  jumper->AddProgress(250);
  for (; !WearsHelmet(); Land()) Press(SafeSide());
  Ui().LosePopupReplayButton()->onClick.Raise();
  RunSeconds(3);
  EXPECT_FALSE(jumper);
  EXPECT_FALSE(WearsHelmet());
}

}  // namespace
}  // namespace MiniGames::Jumper
