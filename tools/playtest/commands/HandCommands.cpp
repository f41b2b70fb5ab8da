#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"
#include "playtest/Play.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Condition.h"
#include "playtest/game/Pan.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Reach.h"

namespace Playtest {
namespace {

constexpr double USUAL_MOVE_SECONDS = 0.5;
// A drag that is quicker than this lets go in motion, and so throws.
constexpr double FLICK_SECONDS = 0.3;
constexpr std::string_view A_TARGET = "a target";

Action WhileRunning(Action action) {
  return [action = std::move(action)](Play& play) {
    play.RunningGame();
    action(play);
  };
}

Action Tap(Words& words) {
  return WhileRunning([target = Target::Parse(words.RestAsName(A_TARGET))](Play& play) { play.hand.Tap(Aim(target)); });
}

// Taps again, a second after the last tap, as a child does when something stood in the way, until C holds.
Action TapUntil(Words& words) {
  constexpr double PATIENCE_SECONDS = 30;
  constexpr double BETWEEN_TAPS_SECONDS = 1;
  const Target target = Target::Parse(words.Next(A_TARGET));
  const std::string text = words.Rest("a condition");
  return WhileRunning([=, condition = ParseCondition(text)](Play& play) {
    for (int tries = 0; tries < PATIENCE_SECONDS / BETWEEN_TAPS_SECONDS; ++tries) {
      if (condition(play).holds) return;
      play.hand.Tap(Aim(target));
      for (int frame = 0; frame < FramesIn(BETWEEN_TAPS_SECONDS); ++frame) {
        if (condition(play).holds) return;
        play.Frame();
      }
    }
    const Finding finding = condition(play);
    if (!finding.holds)
      throw PlayFailure(fmt::format("{}, after taps for {} s", text, PATIENCE_SECONDS), finding.found);
  });
}

Action Press(Words& words) {
  return WhileRunning(
      [target = Target::Parse(words.RestAsName(A_TARGET))](Play& play) { play.hand.Press(Aim(target)); });
}

Action Move(Words& words) {
  const Target target = Target::Parse(words.Next(A_TARGET));
  const double seconds = words.NextSecondsOr(USUAL_MOVE_SECONDS);
  return WhileRunning([=](Play& play) { play.hand.MoveTo(target, seconds); });
}

Action Release(Words&) {
  return WhileRunning([](Play& play) { play.hand.Release(); });
}

Action Drag(Words& words) {
  const Target from = Target::Parse(words.Next(A_TARGET));
  const Target to = Target::Parse(words.Next(A_TARGET));
  const double seconds = words.NextSecondsOr(USUAL_MOVE_SECONDS);
  return WhileRunning([=](Play& play) {
    play.hand.Press(Aim(from));
    if (!play.IsRunning()) return;
    play.hand.MoveTo(to, seconds);
    if (seconds >= FLICK_SECONDS) play.hand.Rest();
    play.hand.Release();
  });
}

// As a drag, but the finger takes hold of the first where nothing else covers it, once some of it is uncovered.
Action Carry(Words& words) {
  constexpr double PATIENCE_SECONDS = 10;
  const Target from = Target::Parse(words.Next(A_TARGET));
  const Target to = Target::Parse(words.Next(A_TARGET));
  const double seconds = words.NextSecondsOr(USUAL_MOVE_SECONDS);
  return WhileRunning([=](Play& play) {
    std::optional<Vec2> hold;
    for (int frame = 0; !(hold = UncoveredPoint(*RequireObject(from))); ++frame) {
      if (frame == FramesIn(PATIENCE_SECONDS)) throw PlayFailure(from.text + " uncovered", "covered for 10 s");
      play.Frame();
    }
    play.hand.Press(*hold);
    if (!play.IsRunning()) return;
    play.hand.MoveTo(to, seconds);
    if (seconds >= FLICK_SECONDS) play.hand.Rest();
    play.hand.Release();
  });
}

Action Finger(Words& words) {
  return [finger = words.NextWhole("a finger", Hand::FINGER_COUNT - 1)](Play& play) { play.progress.finger = finger; };
}

Action Pan(Words& words) {
  return WhileRunning([target = Target::Parse(words.RestAsName(A_TARGET))](Play& play) { PanTo(play, target); });
}

Action PanEnd(Words& words) {
  const std::string side = words.Next("left or right");
  if (side != "left" && side != "right") throw PlayFailure("left or right", side);
  return WhileRunning([left = side == "left"](Play& play) { PanToEnd(play, left); });
}

Action Key(Words& words) {
  constexpr std::string_view WHAT = "escape, space, enter, backspace, left, right, up or down";
  const std::string word = words.Next(WHAT);
  std::string name = word;
  if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  const auto key = ParseEnum<KeyCode>(name);
  if (!key) throw PlayFailure(WHAT, word);
  return WhileRunning([key, seconds = words.NextSecondsOr(0)](Play& play) { play.hand.HoldKey(*key, seconds); });
}

Action Type(Words& words) {
  return WhileRunning([text = words.Rest("a text")](Play& play) {
    Input::Push(TextEvent{text});
    play.Frame();
  });
}

}  // namespace

std::vector<Command> HandCommands() {
  return {
      {"tap", "T", Tap},
      {"tap-until", "T C", TapUntil},
      {"press", "T", Press},
      {"move", "T [SECONDS]", Move},
      {"release", "", Release},
      {"drag", "T T [SECONDS]", Drag},
      {"carry", "T T [SECONDS]", Carry},
      {"finger", "N", Finger},
      {"pan", "T", Pan},
      {"pan-end", "left|right", PanEnd},
      {"key", "escape|space|enter|backspace|left|right|up|down [SECONDS]", Key},
      {"type", "TEXT", Type},
  };
}

}  // namespace Playtest
