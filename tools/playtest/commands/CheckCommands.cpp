/*
 * Commands that let time pass or test a condition. Each parser reads its words when the play is
 * compiled and returns an action that runs later, so a malformed condition fails before the play
 * begins.
 */
#include "playtest/Play.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Condition.h"

namespace Playtest {
namespace {

constexpr double USUAL_PATIENCE_SECONDS = 30;

Action Await(double seconds, Words& words) {
  const std::string text = words.Rest("a condition");
  return [seconds, text, condition = ParseCondition(text)](Play& play) {
    // The condition is tested before the first frame and after each one. With 2 frames left it is
    // tested three times with two frames between; with 0 it is tested once and no time passes.
    for (int framesLeft = FramesIn(seconds);; --framesLeft) {
      const Finding finding = condition(play);
      if (finding.holds) return;
      if (framesLeft == 0)
        throw PlayFailure(seconds > 0 ? fmt::format("{}, within {} s", text, seconds) : text, finding.found);
      play.Frame();
    }
  };
}

Action Wait(Words& words) {
  return [frames = FramesIn(words.NextSeconds())](Play& play) { play.Frames(frames); };
}

Action Allow(Words& words) {
  return [text = words.Rest("a text")](Play& play) { play.journal.Allow(text); };
}

}  // namespace

std::vector<Command> CheckCommands() {
  return {
      {"wait", "SECONDS", Wait},
      {"until", "C", [](Words& words) { return Await(USUAL_PATIENCE_SECONDS, words); }},
      {"within", "SECONDS C", [](Words& words) { return Await(words.NextSeconds(), words); }},
      {"expect", "C", [](Words& words) { return Await(0, words); }},
      {"allow", "TEXT", Allow},
  };
}

}  // namespace Playtest
