#pragma once

#include <map>

#include "engine/base/maths/Math.h"
#include "engine/input/InputEvent.h"

namespace Playtest {

class Play;
struct Target;

// The player's fingers. They reach the game through `Input` alone, as real ones do, and time passes while they act.
// Positions are pixels from the bottom left. The finger in use is `Progress::finger`.
class Hand {
 public:
  static constexpr int FINGER_COUNT = 10;

  explicit Hand(Play& play) : play(play) {}

  void Tap(Vec2 pixel);
  void Press(Vec2 pixel);
  void MoveTo(Vec2 pixel, double seconds);
  // Follows the target if it moves meanwhile.
  void MoveTo(const Target& target, double seconds);
  // Holds still for long enough that lifting the finger throws nothing.
  void Rest();
  void Release();
  void ReleaseAll();
  bool IsDown() const;
  // Where the finger in use is, down.
  Vec2 Position() const;

  void HoldKey(KeyCode key, double seconds);

 private:
  void Send(FingerEvent::Action action, Vec2 pixel);
  template <typename Goal>
  void Glide(double seconds, Goal goal);

  Play& play;
  std::map<int, Vec2> fingersDown;
};

}  // namespace Playtest
