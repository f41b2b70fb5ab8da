/*
 * Plays the jumper game in its real scenes by pressing its buttons, and checks how a run ends and
 * what it leaves in the player's data. The usual course is Open, then Win or Fall, then a look at
 * the popups or a way home. The helpers read the safe direction from the grid and wait for each
 * landing before they press again. A second fixture climbs in the same way but measures the coin
 * bar's brightness on the rendered picture.
 */
#include "engine/base/routines/Time.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PausePopup.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/world/JumperGrid.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "support/EngineTest.h"
#include "support/GraphicsTest.h"

namespace MiniGames::Jumper {
namespace {

using State = JumperControllerV2::JumperState;

class JumperRunTest : public EngineTest {
 protected:
  JumperRunTest() {
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
    temp.JumperToysCount = 19;
    // Coins to pay for a second chance; the tests that want the payment refused take them away
    // again.
    player.AddCoins(100);
  }

  void Open(const char* scene) {
    SceneManager::Instance().Load(scene);
    RunSeconds(2);
    // Looked up again after each loading, because the controller belongs to its scene. A reference
    // to one whose scene has gone turns false, which the retry tests rely on.
    jumper = FindComponent<JumperControllerV2>();
  }
  JumperUIController& Ui() const { return jumper->UiManager(); }
  void Press(int direction) const { direction > 0 ? Ui().RightButtonPress() : Ui().LeftButtonPress(); }
  // The correct column of the next row less the present one: from column 3 with 4 correct this is
  // 1, a press to the right. The next row must already have been made, or value() throws.
  int SafeSide() const { return jumper->Grid().CorrectColumn(jumper->Row() + 1).value() - jumper->Column(); }
  // A rocket ride counts as part of the flight, so that row, column and state are read only once
  // the figure has come to rest.
  void Land() {
    while (jumper->IsJumping() || jumper->State() == State::INROCKET) RunFrames();
  }
  void Win() {
    // Land is the loop's step, so the state is tested after each landing, and the last jump is
    // finished before the loop ends.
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
  // The row already counts the jump under way, so the second press is aimed from the platform on
  // which the figure will land. It is then carried out on landing, which takes the row to 2.
  EXPECT_EQ(jumper->Row(), 1);
  RunSeconds(1);
  EXPECT_EQ(jumper->Row(), 2);
  EXPECT_EQ(jumper->State(), State::GAMEPLAY);
}

// Some have a trampoline so near the top that it must not throw its full distance.
TEST_F(JumperRunTest, EveryLevelEndsOnItsGift) {
  // The level comes from the player's data and each win raises it by one, so opening the scene
  // again brings the next level. The order cannot be changed without setting the level first.
  for (int level = 0; level < 17; ++level) {
    Open("Jumper");
    Win();
    ASSERT_EQ(jumper->State(), State::WIN) << level;
    EXPECT_EQ(jumper->Row(), jumper->Grid().Rows().LevelTopRow());
    EXPECT_EQ(player.JumperHighScore(), jumper->Row());
    EXPECT_EQ(player.MinigameLevel(), level + 1);
  }
}

// A tester's skip brings the gift nearer and never passes it, so the next row made is the gift's. On the first level
// the gift's row is made with the first rows, and there is nothing to skip.
TEST_F(JumperRunTest, ASkipStopsShortOfTheGift) {
  Open("Jumper");
  const int firstTop = jumper->Grid().Rows().GridTopIndex();
  jumper->AddProgress(240);
  EXPECT_EQ(jumper->Grid().Rows().GridTopIndex(), firstTop);

  player.SetMinigameLevel(9);
  Open("Jumper");
  const JumperRows& rows = jumper->Grid().Rows();
  const int goal = rows.LevelTopRow();
  const int top = rows.GridTopIndex();
  // There must be room for a skip of three below the goal; otherwise the limit would cut it short
  // and the exact sum could not be checked.
  ASSERT_LT(top + 3, goal);
  jumper->AddProgress(-5);
  // A negative skip changes nothing.
  EXPECT_EQ(rows.GridTopIndex(), top);
  jumper->AddProgress(3);
  EXPECT_EQ(rows.GridTopIndex(), top + 3);
  jumper->AddProgress(240);
  EXPECT_EQ(rows.GridTopIndex(), goal);
  // The gift stands on the first row made after the skip.
  Win();
  ASSERT_EQ(jumper->State(), State::WIN);
  // The top index is the number that the next row made will carry, and a skip raises it without
  // adding rows. With a top of 12 and a goal of 40, the row numbered 40 would be built in place
  // 12, so the figure wins after 12 jumps.
  EXPECT_EQ(jumper->Row(), top);
}

TEST_F(JumperRunTest, ARewindThatCanNoLongerBePaidEndsTheGame) {
  Open("Jumper");
  Fall();
  // The coins go after the popup has opened, so the offer is already on screen when the payment
  // fails. Taking away the exact balance leaves 0.
  player.AddCoins(-player.Coins());
  Ui().RewindPopup()->OnCoinsClick();
  EXPECT_EQ(jumper->State(), State::GAMEOVER);
  EXPECT_FALSE(Ui().RewindPopup()->IsActiveAndEnabled());
  EXPECT_TRUE(Ui().LosePopup()->IsActiveAndEnabled());
}

// The umbrella of the second chance reaches in towards its popup, so its creature stands further out there; the result
// popups that follow show the two creatures as far out as each other.
TEST_F(JumperRunTest, TheResultPopupsCreaturesStandAlikeOnBothSides) {
  Open("Jumper");
  // The first onlooker stands left of the centre at a negative x, so -left() is its distance
  // outwards and can be compared with right().
  const auto& onlookers = Ui().PopupAnimals();
  const auto left = [&] { return onlookers.at(0)->Object().LocalPosition().x; };
  const auto right = [&] { return onlookers.at(1)->Object().LocalPosition().x; };
  Fall();
  ASSERT_TRUE(Ui().RewindPopup()->IsActiveAndEnabled());
  EXPECT_LT(-left(), right() + 150);
  // Together the two checks place the left creature between 50 and 150 units further out than the
  // right one.
  EXPECT_GT(-left(), right() + 50);
  player.AddCoins(-player.Coins());
  Ui().RewindPopup()->OnCoinsClick();
  ASSERT_TRUE(Ui().LosePopup()->IsActiveAndEnabled());
  EXPECT_FLOAT_EQ(-left(), right());
  // Shown directly, without a win, since only the placing of the creatures is checked.
  Ui().ShowWinPopup(std::nullopt);
  EXPECT_FLOAT_EQ(-left(), right());
}

TEST_F(JumperRunTest, PausingInTheFrameOfLeavingDoesNotFreezeTheLoadingScreen) {
  Open("Jumper");
  Ui().HomeButton()->Click();
  // No frame runs between the two calls, so the pause arrives when leaving has been asked for but
  // not yet carried out. If it stopped the clock, the loading screen would stand still.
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
  // The portal keeps its own level, which went from 3 to 4, while the ordinary level stays at 0
  // and no gift is added.
  EXPECT_EQ(player.MinigameLevel(), 0);
  EXPECT_TRUE(GiftsDataManager::Instance().Gifts().empty());
}

TEST_F(JumperRunTest, AfterTheStarThePortalHasNoGoalButRewindsAndRetries) {
  player.SetPortalState(PortalStates::SpawnStar);
  Open("JumperPortal");
  Win();
  EXPECT_TRUE(CollectablesDataManager::Instance().CollectedJumperPortalStar());
  EXPECT_EQ(player.PortalState(), PortalStates::SpawnCoins);

  // The second opening finds the state that the star left behind, which is what takes the goal
  // away.
  Open("JumperPortal");
  EXPECT_EQ(jumper->Grid().Rows().LevelTopRow(), JumperRows::NO_GOAL);
  Fall();
  EXPECT_TRUE(Ui().RewindPopup()->IsActiveAndEnabled());
  Ui().WatchAdPopupCloseButton()->Click();
  Ui().LosePopupReplayButton()->Click();
  RunSeconds(3);
  // The old controller is gone while a scene of the same name is loaded, so it was loaded afresh.
  // A retry is not a way out, and the portal stays open.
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
  // A fall takes the portal's level from 3 to 2, where a win would have made it 4.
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
  // The skip leaves few rows to climb. The loop goes by the helmet, because the figure is given it
  // on the way, at no row known beforehand.
  for (; !WearsHelmet(); Land()) Press(SafeSide());
  Ui().LosePopupReplayButton()->onClick.Raise();
  RunSeconds(3);
  EXPECT_FALSE(jumper);
  // The figure is looked up again by name, so this is the one of the newly loaded scene.
  EXPECT_FALSE(WearsHelmet());
}

// The coin bar stands over the shade only while the second chance asks for coins: the win, the loss and the pause dim
// it with the rest of the counters.
class JumperShadeTest : public GraphicsTest {
 protected:
  JumperShadeTest() {
    Spawn("template: audio/players");
    Spawn("template: startup/loading/LoadingScreen");
    TempDataManager::Instance().JumperToysCount = 19;
    PlayerDataManager::Instance().AddCoins(100);
  }
  void Open() {
    SceneManager::Instance().Load("Jumper");
    RunSeconds(2);
    jumper = FindComponent<JumperControllerV2>();
  }
  JumperUIController& Ui() const { return jumper->UiManager(); }
  // A direction of 0 follows the correct columns up to the goal, and another value presses the
  // same side until the run ends in a fall. The wait afterwards gives the popup and its shade time
  // to appear.
  void Climb(int direction) {
    while (jumper->State() == State::GAMEPLAY) {
      const int side =
          direction ? direction : jumper->Grid().CorrectColumn(jumper->Row() + 1).value() - jumper->Column();
      side > 0 ? Ui().RightButtonPress() : Ui().LeftButtonPress();
      while (jumper->IsJumping() || jumper->State() == State::INROCKET) RunFrames();
    }
    RunSeconds(2);
  }
  // How bright the coin bar looks, from 0 to 255.
  float CoinBarBrightness() const {
    const Bitmap screen = Graphics::Screenshot();
    const Rect bar = Ui().CoinsBar()->Object().GetComponent<RectTransform>()->ScreenRect();
    double sum = 0;
    int count = 0;
    // Taking every third pixel both ways reads about a ninth of the bar, enough for an average.
    // The bar must cover at least one sampled pixel, as the sum is divided by their number.
    for (int y = int(bar.y); y < int(bar.Max().y); y += 3) {
      for (int x = int(bar.x); x < int(bar.Max().x); x += 3) {
        const Color32 seen = screen.At(x, y);
        sum += (seen.r + seen.g + seen.b) / 3.0;
        ++count;
      }
    }
    return float(sum / count);
  }

  Ref<JumperControllerV2> jumper;
};

TEST_F(JumperShadeTest, TheCoinBarIsShadedWithThePopupsButTheSecondChances) {
  const struct {
    const char* popup;
    int direction;  // of every jump; 0 climbs the safe path to the goal
    bool paused;
    bool shaded;
  } cases[] = {{"pause", 0, true, true}, {"win", 0, false, true}, {"second chance", -1, false, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.popup);
    Open();
    // Measured anew in each case, so the later value is compared with the same bar before any
    // popup opened.
    const float bright = CoinBarBrightness();
    ASSERT_GT(bright, 150);
    if (each.paused) {
      Ui().OnPause();
      RunSeconds(1);
    } else {
      Climb(each.direction);
    }
    EXPECT_TRUE(each.paused      ? Ui().PausePopup()->IsActiveAndEnabled()
                : each.direction ? Ui().RewindPopup()->IsActiveAndEnabled()
                                 : Ui().WinPopup()->IsActiveAndEnabled());
    if (each.shaded) {
      // The two limits leave a gap between them: from a brightness of 200, a shaded bar must fall
      // below 160 and an unshaded one stay above 180.
      EXPECT_LT(CoinBarBrightness(), 0.8f * bright);
    } else {
      EXPECT_GT(CoinBarBrightness(), 0.9f * bright);
    }
    // Ends the pause before the next case opens the scene again, so that its run does not start
    // paused.
    if (each.paused) Ui().ClosePausePopup();
  }
}

}  // namespace
}  // namespace MiniGames::Jumper
