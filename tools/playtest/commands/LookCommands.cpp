/*
 * Gives a script its ways to look at a play: pictures, film sheets, printed object trees and frame
 * measurements. Targets and times are parsed up front, while objects are looked up only when the
 * action runs.
 */
#include "engine/render/textures/Bitmap.h"
#include "playtest/Play.h"
#include "playtest/commands/Commands.h"
#include "playtest/game/Film.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Tree.h"

namespace Playtest {
namespace {

constexpr std::string_view A_NAME = "a name for the picture";

// Takes all the words that are left, so it has to be read after every other argument.
std::optional<Target> TargetIfAny(Words& words) {
  if (words.AtEnd()) return std::nullopt;
  return Target::Parse(words.RestAsName("a target"));
}

Action Shot(Words& words) {
  return [name = words.RestAsName(A_NAME)](Play& play) { play.SavePicture(name, play.RunningGame().Screenshot()); };
}

Action Film(Words& words) {
  const std::string name = words.Next(A_NAME);
  const double seconds = words.NextSeconds();
  return [name, seconds, subject = TargetIfAny(words)](Play& play) {
    play.SavePicture(name, FilmSheet(play, seconds, subject));
  };
}

Action Tree(Words& words) {
  return [root = TargetIfAny(words)](Play& play) {
    play.RunningGame();
    fmt::print("{}", root ? DescribeTree(*RequireObject(*root)) : DescribeScenes());
  };
}

// A pointer to a member serves as the action: std::function calls it on the Play it is given.
Action Measure(Words&) { return &Play::BeginMeasuring; }

Action PrintStats(Words& words) {
  return [seconds = words.NextSeconds()](Play& play) {
    play.BeginMeasuring();
    // At least one frame runs, so that even 0 seconds gives the report something measured.
    play.Frames(std::max(1, FramesIn(seconds)));
    fmt::print("{}\n", play.EndMeasuring().Report());
  };
}

}  // namespace

std::vector<Command> LookCommands() {
  return {
      {"shot", "NAME", Shot},   {"film", "NAME SECONDS [T]", Film}, {"tree", "[T]", Tree},
      {"measure", "", Measure}, {"stats", "SECONDS", PrintStats},
  };
}

}  // namespace Playtest
