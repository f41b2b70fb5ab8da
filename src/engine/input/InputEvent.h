#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/Enum.h"
#include "engine/base/maths/Math.h"

// Escape is the back key.
NAMED_ENUM(KeyCode, Escape, Space, Enter, Backspace, Left, Right, Up, Down)

// What a finger (or the mouse with its left button held) did.
struct FingerEvent {
  enum class Action { Down, Move, Up, Cancel };

  Action action = Action::Down;
  // Whatever the source tells its fingers apart by. The game sees small ids of its own: `Touch::fingerId`.
  std::int64_t finger = 0;
  // Pixels from the bottom left of the screen.
  Vec2 position{0};
};

struct KeyEvent {
  KeyCode key = KeyCode::Escape;
  bool down = true;
};

// Typed characters, as UTF-8.
struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent>;
