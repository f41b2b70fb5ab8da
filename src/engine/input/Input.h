#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/maths/Math.h"
#include "engine/input/InputEvent.h"

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

// One finger as it is during one frame.
struct Touch {
  // The lowest id that was free when the finger came down, so a lone finger (or the mouse) is 0.
  int fingerId = 0;
  // Pixels from the bottom left of the screen.
  Vec2 position{0};
  // Since the frame before.
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The fingers and keys of this frame; nothing here changes until the next one.
//
// Every touch is Began for exactly one frame, at the place where it came down, and Ended or Canceled for exactly one
// later frame: a tap that is quicker than a frame is spread over two.
class Input {
 public:
  // Oldest first, including the touches that end in this frame.
  static std::span<const Touch> Touches();
  static int TouchCount();
  // Throws std::out_of_range unless 0 <= index < TouchCount().
  static const Touch& GetTouch(int index);

  // The primary pointer is the finger with id 0. Its position stays where it was lifted.
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  static bool PointerIsDown();
  static bool PointerWentUp();

  // A part of the screen that keeps the presses which come down in it to itself, such as a hidden corner: such a
  // finger is in no frame's touches and moves no pointer, from its press to its lift, and only ClaimedPresses() counts
  // it. Nothing is claimed while the area is empty; the area is asked once, where each finger comes down.
  static void Claim(std::function<bool(Vec2)> area);
  // The fingers that came down in the claimed area in this frame.
  static int ClaimedPresses();

  static bool KeyWentDown(KeyCode key);
  static bool KeyIsDown(KeyCode key);
  // The characters typed since the frame before, as UTF-8.
  static const std::string& TypedText();

  // Queues an event for the next frame. The window, a play and a test all come in here.
  static void Push(InputEvent event);
  // Queues the cancelling of every touch and the release of every key, for when the window loses the focus.
  static void CancelAll();
  // Turns the queued events into this frame's state. The engine calls it first thing in a frame.
  static void BeginFrame();
};
