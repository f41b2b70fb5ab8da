#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "playtest/Play.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Condition.h"
#include "playtest/game/Pan.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/Reach.h"

namespace Playtest {
namespace {

constexpr double USUAL_MOVE_SECONDS = 0.5;
// A drag that is quicker than this lets go in motion, and so throws.
constexpr double FLICK_SECONDS = 0.3;
constexpr std::string_view A_TARGET = "a target";
constexpr std::string_view CREATURE = "AnimalBehaviour";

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

// The creature that a finger holds now, if any.
Ref<GameObject> HeldCreature() {
  for (const Ref<GameObject>& object : AllObjects()) {
    const Ref<Component> creature = ComponentOfClass(*object, CREATURE);
    const auto state = creature ? FieldOf(*creature, "State") : std::nullopt;
    if (state && TextOf(*state) == "Dragging") return object;
  }
  return nullptr;
}

// As a drag, but the finger takes hold of the first where nothing else covers it, nor lies close enough to walk under
// the finger before the game sees it come down. A creature must then be in that hand: a press that took nothing (the
// room was busy) is tried again, and one that took another creature fails.
Action Carry(Words& words) {
  constexpr double PATIENCE_SECONDS = 10;
  // Beyond what a creature walks or a collider shifts in a frame or two.
  constexpr float MARGIN_OF_SCREEN = 0.04f;
  const Target from = Target::Parse(words.Next(A_TARGET));
  const Target to = Target::Parse(words.Next(A_TARGET));
  const double seconds = words.NextSecondsOr(USUAL_MOVE_SECONDS);
  return WhileRunning([=](Play& play) {
    const int patience = FramesIn(PATIENCE_SECONDS);
    for (int frame = 0;; ++frame) {
      if (frame >= patience) throw PlayFailure(from.text + " uncovered and taken", "not for 10 s");
      const Ref<GameObject> object = RequireObject(from);
      const float margin = frame < patience / 2 ? MARGIN_OF_SCREEN * Screen::Size().y : 0;
      const std::optional<Vec2> hold = UncoveredPoint(*object, margin);
      if (!hold) {
        play.Frame();
        continue;
      }
      play.hand.Press(*hold);
      if (!play.IsRunning()) return;
      if (!ComponentOfClass(*object, CREATURE)) break;
      Ref<GameObject> held = HeldCreature();
      if (!held) {
        play.Frame();  // In case the game answers a frame late.
        held = HeldCreature();
      }
      if (held == object) break;
      if (held) {
        throw PlayFailure(fmt::format("{} in the hand", from.text), fmt::format("{} taken instead", held->Name()));
      }
      play.hand.Release();
      frame += 4;  // The press and the lift took frames of their own.
    }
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
