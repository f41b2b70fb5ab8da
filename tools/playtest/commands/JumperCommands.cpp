/*
 * Drives a running jumper scene by asking the grid for the right column and tapping towards it,
 * either up to a given row or until a wrong square of the wanted kind lies on the other side.
 * Arguments are read while the command is parsed, and the returned action does the playing. Each
 * round waits until the creature stands, then chooses and taps, so the choice rests on a settled
 * row and column.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/world/JumperGrid.h"
#include "game/minigames/jumper/world/JumperPlatformV2.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"

// A player who looks before each leap. It only reads the grid: every jump is a tap on the screen.
namespace Playtest {
namespace {

using namespace MiniGames::Jumper;
using State = JumperControllerV2::JumperState;

constexpr int HIGHEST_ROW = 1000;
constexpr double LONGEST_FLIGHT = 10;

JumperControllerV2& RunningJumper(Play& play) {
  play.RunningGame();
  const Ref<JumperControllerV2> jumper = FindComponent<JumperControllerV2>();
  if (!jumper) throw PlayFailure("the jumper", "another scene");
  return *jumper;
}

// False when the run is over.
bool AwaitLanding(Play& play) {
  for (int frame = 0; frame < FramesIn(LONGEST_FLIGHT); ++frame) {
    const JumperControllerV2& jumper = RunningJumper(play);
    // A jump under way and a rocket ride pass neither test and cost another frame; any other state
    // ends the run.
    if (jumper.State() == State::GAMEPLAY && !jumper.IsJumping()) return true;
    if (jumper.State() != State::GAMEPLAY && jumper.State() != State::INROCKET) return false;
    play.Frame();
  }
  throw PlayFailure("a landing", "a creature that stays in the air");
}

// Beside the creature, and half way up the screen, where no button is.
void JumpTo(Play& play, int column) {
  const JumperControllerV2& jumper = RunningJumper(play);
  const int row = jumper.Row();
  const Camera& camera = jumper.MainCamera();
  // The tap falls midway between the two columns, so the side it lies on gives the direction.
  const float x = (jumper.Grid().GetXPosInGrid(column) + jumper.Grid().GetXPosInGrid(jumper.Column())) / 2;
  play.hand.Tap(camera.WorldToScreen({x, camera.Object().Position().y, 0}));
  if (jumper.Row() == row) throw PlayFailure("a jump", "a tap that did nothing");
}

int SafeColumn(const JumperControllerV2& jumper) {
  const std::optional<int> column = jumper.Grid().CorrectColumn(jumper.Row() + 1);
  // Exactly one column aside is accepted: straight up (0) is refused as well as 2.
  if (!column || std::abs(*column - jumper.Column()) != 1) throw PlayFailure("a way up", "none from here");
  return *column;
}

Action Climb(Words& words) {
  // Without a number the climb aims for row 1000, and a run that ends sooner is no failure.
  const int top = words.AtEnd() ? HIGHEST_ROW : words.NextWhole("a row", HIGHEST_ROW);
  return [top](Play& play) {
    while (AwaitLanding(play) && RunningJumper(play).Row() < top) JumpTo(play, SafeColumn(RunningJumper(play)));
  };
}

Action Stray(Words& words) {
  using Test = bool (*)(Ref<JumperPlatformV2>);
  static const std::map<std::string, Test> TESTS = {
      {"gap", [](Ref<JumperPlatformV2> found) { return !found; }},
      {"fake", [](Ref<JumperPlatformV2> found) { return found && found->IsPlatformFake(); }},
      {"collapsing", [](Ref<JumperPlatformV2> found) { return found && found->IsPlatformCollapsing(); }},
  };
  constexpr std::string_view WHAT = "gap, fake or collapsing";
  const std::string word = words.Next(WHAT);
  if (!TESTS.contains(word)) throw PlayFailure(WHAT, word);
  return [word, isWanted = TESTS.at(word)](Play& play) {
    while (AwaitLanding(play)) {
      const JumperControllerV2& jumper = RunningJumper(play);
      const int safe = SafeColumn(jumper);
      // The mirror of the safe column: from column 3 with 4 safe it is 2, from column 0 with 1
      // safe it is -1, which the range test rejects before the grid is asked.
      const int other = 2 * jumper.Column() - safe;
      const bool strays = other >= 0 && other < jumper.Grid().Rows().Preset().gridWidth &&
                          isWanted(jumper.Grid().At(other, jumper.Row() + 1));
      JumpTo(play, strays ? other : safe);
      // Landing there and ending the run are both a success.
      if (strays) return static_cast<void>(AwaitLanding(play));
    }
    throw PlayFailure("a " + word + " beside the way up", "the end of the run");
  };
}

}  // namespace

std::vector<Command> JumperCommands() {
  return {
      {"climb", "[ROW]", Climb},
      {"stray", "gap|fake|collapsing", Stray},
  };
}

}  // namespace Playtest
