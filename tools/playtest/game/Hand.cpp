/*
 * Turns gestures into finger and key events and runs the frames in which the game can see them.
 * `fingersDown` maps each finger that is down to the last position sent for it; being in the map
 * is what counts as down. Press adds the finger, the moves update it and Release removes it, so
 * moving or releasing without a press throws a PlayFailure.
 */
#include "playtest/game/Hand.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "playtest/Play.h"
#include "playtest/inspect/Finder.h"
#include "playtest/inspect/Reach.h"

namespace Playtest {
namespace {

constexpr int TAP_FRAMES = 3;
constexpr int REST_FRAMES = 10;
// One for the game to see a lift or a key, one for whatever it starts then.
constexpr int ANSWER_FRAMES = 2;

}  // namespace

void Hand::Tap(Vec2 pixel) {
  // Press has already run one of the three frames. With the two that Release adds, a tap takes
  // five.
  Press(pixel);
  play.Frames(TAP_FRAMES - 1);
  Release();
}

void Hand::Press(Vec2 pixel) {
  // Has to come before Send, which would enter the finger in the map.
  if (IsDown()) throw PlayFailure("a free finger", fmt::format("finger {} is down already", play.progress.finger));
  Send(FingerEvent::Action::Down, pixel);
  play.Frame();
}

template <typename Goal>
void Hand::Glide(double seconds, Goal goal) {
  const Vec2 start = Position();
  // At least one frame, so that a move of zero seconds still arrives.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // The goal is asked for again in each frame, while the start stays fixed. The last fraction is
    // exactly 1, so the finger ends on the newest goal however far that has moved.
    Send(FingerEvent::Action::Move, glm::mix(start, goal(), static_cast<float>(frame) / static_cast<float>(frames)));
    play.Frame();
  }
}

void Hand::MoveTo(Vec2 pixel, double seconds) {
  Glide(seconds, [pixel] { return pixel; });
}

void Hand::MoveTo(const Target& target, double seconds) {
  Vec2 lastSeen = Aim(target);
  const Ref<GameObject> object = FindObject(target);
  Glide(seconds, [&] {
    // When the object is gone or has no reachable point, the finger keeps heading for the last one
    // known.
    if (object && play.IsRunning()) lastSeen = ReachablePoint(*object).value_or(lastSeen);
    return lastSeen;
  });
}

void Hand::Rest() { play.Frames(REST_FRAMES); }

void Hand::Release() {
  // Send stores the position again, even for a lift, so the finger can be erased only after it.
  Send(FingerEvent::Action::Up, Position());
  fingersDown.erase(play.progress.finger);
  play.Frames(ANSWER_FRAMES);
}

void Hand::ReleaseAll() {
  const int inUse = play.progress.finger;
  while (!fingersDown.empty()) {
    // Release works on the finger in use, so each one is put in use in turn, and the play's own
    // choice comes back at the end.
    play.progress.finger = fingersDown.begin()->first;
    Release();
  }
  play.progress.finger = inUse;
}

bool Hand::IsDown() const { return fingersDown.contains(play.progress.finger); }

void Hand::HoldKey(KeyCode key, double seconds) {
  Input::Push(KeyEvent{key, true});
  play.Frames(std::max(1, FramesIn(seconds)));
  Input::Push(KeyEvent{key, false});
  play.Frames(ANSWER_FRAMES);
}

void Hand::Send(FingerEvent::Action action, Vec2 pixel) {
  fingersDown[play.progress.finger] = pixel;
  Input::Push(FingerEvent{action, play.progress.finger, pixel});
}

Vec2 Hand::Position() const {
  if (!IsDown()) throw PlayFailure("a `press` before this", fmt::format("finger {} is not down", play.progress.finger));
  return fingersDown.at(play.progress.finger);
}

}  // namespace Playtest
