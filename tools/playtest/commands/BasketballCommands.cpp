#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/basketball/BasketballCannon.h"
#include "game/minigames/basketball/BasketballGameController.h"
#include "game/storage/SavedData.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Condition.h"
#include "playtest/inspect/Finder.h"

// A shooter who reads the dots: it turns the barrel by dragging, as a child does, until the dotted arc drops into the
// ring where the basket will be when the creature gets there, and lets go.
namespace Playtest {
namespace {

constexpr double LONGEST_WAIT = 30;
constexpr double LONGEST_AIM = 12;
constexpr float RELEASE_LEAD = 2.f / 60;  // The lift, and the frame in which the cannon sees it.
constexpr float SETTLED = 0.35f;          // Degrees between the barrel and the aim at the release.
constexpr float WIDE = 14;                // Degrees beside a good aim, for a miss.
constexpr float FINGER_REACH = 3;         // World units from the pivot, along the aim.

BasketballGameController& RunningCourt(Play& play) {
  play.RunningGame();
  const Ref<BasketballGameController> court = FindComponent<BasketballGameController>();
  if (!court) throw PlayFailure("the basketball court", "another scene");
  return *court;
}

void AwaitLoadedCannon(Play& play) {
  for (int frame = 0; frame < FramesIn(LONGEST_WAIT); ++frame) {
    const BasketballGameController& court = RunningCourt(play);
    if (court.State() == BasketballGameState::Gameplay && court.Cannon().State() == ToyState::Equipped) return;
    play.Frame();
  }
  throw PlayFailure("a loaded cannon", "none within 30 s");
}

Vec2 FingerFor(const BasketballGameController& court, float angle) {
  const BasketballCannon& cannon = court.Cannon();
  return Vec2(court.MainCamera().WorldToScreen(cannon.Pivot() + BasketballCannon::UpAt(angle) * FINGER_REACH));
}

void Shoot(Play& play, bool wide) {
  AwaitLoadedCannon(play);
  {
    const BasketballGameController& court = RunningCourt(play);
    play.hand.Press(Vec2(court.MainCamera().WorldToScreen(court.Cannon().Muzzle())));
  }
  std::optional<float> chosen;
  for (int frame = 0; frame < FramesIn(LONGEST_AIM); ++frame) {
    const BasketballGameController& court = RunningCourt(play);
    float barrel = court.Cannon().BarrelAngle();
    if (barrel > 180) barrel -= 360;
    // The steepest way in first, then the one nearest to it as the basket moves, so that the aim holds still.
    const std::optional<float> aim = court.AimIntoBasket(RELEASE_LEAD, chosen);
    if (aim) chosen = aim;
    if (!aim) {
      // Nothing reaches the basket from here just now; the barrel holds still until it comes round.
      play.hand.MoveTo(FingerFor(court, barrel), 0);
      play.Frame();
      continue;
    }
    const float goal = wide ? (*aim > -30 ? *aim - WIDE : *aim + WIDE) : *aim;
    play.hand.MoveTo(FingerFor(court, goal), 0);
    play.Frame();
    barrel = court.Cannon().BarrelAngle();
    if (barrel > 180) barrel -= 360;
    if (std::abs(barrel - goal) < SETTLED) {
      play.hand.Release();
      for (int wait = 0; wait < FramesIn(0.1); ++wait) play.Frame();
      return;
    }
  }
  play.hand.Release();
  throw PlayFailure("an aim into the basket", "none within 12 s");
}

void TapWhenShown(Play& play, std::string_view shown, std::string_view button) {
  const Condition showing = ParseCondition(shown);
  for (int frame = 0; !showing(play).holds; ++frame) {
    if (frame == FramesIn(LONGEST_WAIT)) throw PlayFailure(shown, "not within 30 s");
    play.Frame();
  }
  play.hand.Tap(Aim(Target::Parse(std::string(button))));
}

// Scores shot after shot, as a child who knows the court does, until the run is won. After a miss it turns the paid
// second chance down and plays the level again.
void ShootUntilWon(Play& play) {
  constexpr double LONGEST_RUN = 900;
  for (int frame = 0; frame < FramesIn(LONGEST_RUN); ++frame) {
    const BasketballGameController& court = RunningCourt(play);
    if (court.State() == BasketballGameState::Win) return;
    if (court.State() == BasketballGameState::Lose) {
      TapWhenShown(play, "field RewindPopup@SimpleAdPopup.scale = 1", "RewindPopup/Close");
      TapWhenShown(play, "field LosePopup@PopupController.scale = 1", "LosePopup/Content/Buttons/Retry");
      for (int wait = 0; wait < FramesIn(1); ++wait) play.Frame();
      continue;
    }
    if (court.State() == BasketballGameState::Gameplay && court.Cannon().State() == ToyState::Equipped) {
      Shoot(play, false);
      continue;
    }
    play.Frame();
  }
  throw PlayFailure("a won run", "none within 600 s");
}

// In an endless run: scores until the run's count is past the saved best, then shoots wide, and the run ends as won,
// its count the new best. After a miss before that it pays for the second chance, which goes on with the same count,
// while the coins last; without them it plays the run again.
void ShootPastBest(Play& play) {
  constexpr double LONGEST_RUN = 1200;
  const Condition endless = ParseCondition("field @BasketballGameController.endlessMode = true");
  if (!endless(play).holds) throw PlayFailure("an endless run", "a level of the table");
  const int best = SavedData::GetInt(BasketballGameController::HIGHSCORE_FLAG);
  const Condition beaten = ParseCondition(fmt::format("field @BasketballGameController.endlessLevelCount > {}", best));
  const Condition secondChance = ParseCondition("field RewindPopup@SimpleAdPopup.scale = 1");
  const Condition lost = ParseCondition("field LosePopup@PopupController.scale = 1");
  for (int frame = 0; frame < FramesIn(LONGEST_RUN); ++frame) {
    const BasketballGameController& court = RunningCourt(play);
    if (court.State() == BasketballGameState::Win) return;
    if (court.State() == BasketballGameState::Lose) {
      for (int wait = 0; !secondChance(play).holds && !lost(play).holds; ++wait) {
        if (wait == FramesIn(LONGEST_WAIT)) throw PlayFailure("the second chance or the lost run", "neither in 30 s");
        play.Frame();
      }
      play.hand.Tap(
          Aim(Target::Parse(secondChance(play).holds ? "RewindPopup/Content/Pay" : "LosePopup/Content/Buttons/Retry")));
      for (int wait = 0; wait < FramesIn(1); ++wait) play.Frame();
      continue;
    }
    if (court.State() == BasketballGameState::Gameplay && court.Cannon().State() == ToyState::Equipped) {
      Shoot(play, beaten(play).holds);
      continue;
    }
    play.Frame();
  }
  throw PlayFailure(fmt::format("a run past the best of {}", best), "none within 1200 s");
}

// shoot [wide|win|best]: waits for the loaded cannon, turns it to an arc that drops into the basket, or beside it, and
// fires; or scores until the run is won, playing a lost level again; or, in an endless run, past the best score.
Action ShootCommand(Words& words) {
  const std::string how = words.AtEnd() ? "" : words.Next("wide, win or best");
  if (how == "win") return [](Play& play) { ShootUntilWon(play); };
  if (how == "best") return [](Play& play) { ShootPastBest(play); };
  if (!how.empty() && how != "wide") throw PlayFailure("wide, win or best", how);
  return [wide = how == "wide"](Play& play) { Shoot(play, wide); };
}

}  // namespace

std::vector<Command> BasketballCommands() { return {{"shoot", "[wide|win|best]", ShootCommand}}; }

}  // namespace Playtest
