/*
 * Turns a stream of input events into a state that holds still for a whole frame. Push only
 * queues; BeginFrame ages what the last frame saw and then applies the queue, so it has to run
 * before the frame's queries. A touch's press and its lift show in different frames, with later
 * events staying in the queue, so that polling misses neither. Presses in the claimed area are
 * swallowed before they become touches.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/Singleton.h"

namespace {

using Action = FingerEvent::Action;

constexpr int PRIMARY_FINGER = 0;

class InputState : public Singleton<InputState> {
 public:
  void Push(InputEvent event);
  void CancelAll();
  void BeginFrame();
  const Touch* Primary() const;

  std::vector<Touch> touches;
  Vec2 pointerPosition{0};
  std::set<KeyCode> keysDown;
  std::set<KeyCode> keysWentDown;
  std::string typedText;
  std::function<bool(Vec2)> claimedArea;
  int claimedPresses = 0;

 private:
  void AgeTouches();
  int LowestFreeId() const;

  // Each gives false if the event has to wait for the next frame.
  bool Apply(const FingerEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);

  std::vector<InputEvent> queue;
  // The source's name for each of `touches`.
  std::vector<std::int64_t> sources;
  // The fingers that are down once the whole queue has been applied.
  std::set<std::int64_t> fingersDown;
  // The fingers with an event that waits for the next frame, behind which their later events wait too.
  std::set<std::int64_t> waiting;
  // The sources whose fingers came down in the claimed area and are not lifted yet.
  std::set<std::int64_t> claimed;
};

void InputState::Push(InputEvent event) {
  if (auto* finger = std::get_if<FingerEvent>(&event)) {
    const bool isDown = fingersDown.contains(finger->finger);
    // Ignores a finger that is not down, such as a lift after CancelAll. So the first event that
    // Apply sees of a new finger is a Down.
    if (!isDown && finger->action != Action::Down) return;
    // The source has lost a lift: the old touch must still end.
    if (isDown && finger->action == Action::Down) Push(FingerEvent{Action::Cancel, finger->finger});

    if (finger->action == Action::Down) fingersDown.insert(finger->finger);
    if (finger->action == Action::Up || finger->action == Action::Cancel) fingersDown.erase(finger->finger);
  }
  queue.push_back(std::move(event));
}

void InputState::CancelAll() {
  while (!fingersDown.empty()) Push(FingerEvent{Action::Cancel, *fingersDown.begin()});
  // Changes nothing for keys that are up. Like the cancels above, it takes effect in the next
  // BeginFrame.
  for (const KeyCode key : EnumValues<KeyCode>()) Push(KeyEvent{key, false});
}

void InputState::BeginFrame() {
  // Has to come before the queue is applied: it removes the touches that ended last frame, and
  // later it would wipe the new phases.
  AgeTouches();
  keysWentDown.clear();
  typedText.clear();
  waiting.clear();
  claimedPresses = 0;

  // The queue is emptied first, so that events which must wait go back into it in their old order.
  for (InputEvent& event : std::exchange(queue, {})) {
    const bool applied = std::visit([this](const auto& each) { return Apply(each); }, event);
    if (!applied) queue.push_back(std::move(event));
  }
  if (const Touch* primary = Primary()) pointerPosition = primary->position;
}

const Touch* InputState::Primary() const {
  const auto found = std::ranges::find(touches, PRIMARY_FINGER, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

void InputState::AgeTouches() {
  // Backwards, so that erasing shifts only entries already seen. `sources` loses the same index,
  // since the two lists are matched by position.
  for (auto index = std::ssize(touches) - 1; index >= 0; --index) {
    if (!touches[index].IsOver()) continue;
    touches.erase(touches.begin() + index);
    sources.erase(sources.begin() + index);
  }
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0);
  }
}

// Ids are used again, so when finger 0 has gone, the next press becomes the primary one even if
// others are still down.
int InputState::LowestFreeId() const {
  int id = 0;
  while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
  return id;
}

bool InputState::Apply(const FingerEvent& event) {
  if (waiting.contains(event.finger)) return false;
  // The area is asked only at the press: a claimed finger stays claimed wherever it moves, until
  // its lift or cancel.
  if (claimed.contains(event.finger)) {
    if (event.action == Action::Up || event.action == Action::Cancel) claimed.erase(event.finger);
    return true;
  }

  const auto source = std::ranges::find(sources, event.finger);
  if (source == sources.end()) {
    if (claimedArea && claimedArea(event.position)) {
      claimed.insert(event.finger);
      ++claimedPresses;
      return true;
    }
    touches.push_back({.fingerId = LowestFreeId(), .position = event.position});
    sources.push_back(event.finger);
    return true;
  }

  Touch& touch = touches[source - sources.begin()];
  // Down, Move and Up in one batch show as Began in this frame; the next applies the other two and
  // shows Ended. Another Down then waits until the ended touch is gone.
  if (touch.phase == TouchPhase::Began || touch.IsOver()) {
    waiting.insert(event.finger);
    return false;
  }
  // Push and CancelAll give their cancels no position, so the touch keeps its own.
  if (event.action == Action::Cancel) {
    touch.phase = TouchPhase::Canceled;
    return true;
  }
  // A lift that also moved shows as Ended, but its movement still goes into `deltaPosition`, which
  // adds up the frame's moves.
  if (event.position != touch.position) touch.phase = TouchPhase::Moved;
  if (event.action == Action::Up) touch.phase = TouchPhase::Ended;
  touch.deltaPosition += event.position - touch.position;
  touch.position = event.position;
  return true;
}

bool InputState::Apply(const KeyEvent& event) {
  if (event.down) {
    keysDown.insert(event.key);
    // Not undone by a release, so a key tapped within one frame still shows in KeyWentDown.
    keysWentDown.insert(event.key);
  } else {
    keysDown.erase(event.key);
  }
  return true;
}

bool InputState::Apply(const TextEvent& event) {
  typedText += event.text;
  return true;
}

InputState& State() { return InputState::Instance(); }

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

// `at` throws for an index out of range, a negative one included.
const Touch& Input::GetTouch(int index) { return State().touches.at(index); }

Vec2 Input::PointerPosition() { return State().pointerPosition; }

bool Input::PointerWentDown() {
  const Touch* primary = State().Primary();
  return primary && primary->phase == TouchPhase::Began;
}

bool Input::PointerIsDown() {
  const Touch* primary = State().Primary();
  return primary && !primary->IsOver();
}

bool Input::PointerWentUp() {
  const Touch* primary = State().Primary();
  return primary && primary->IsOver();
}

void Input::Claim(std::function<bool(Vec2)> area) { State().claimedArea = std::move(area); }

int Input::ClaimedPresses() { return State().claimedPresses; }

bool Input::KeyWentDown(KeyCode key) { return State().keysWentDown.contains(key); }

bool Input::KeyIsDown(KeyCode key) { return State().keysDown.contains(key); }

const std::string& Input::TypedText() { return State().typedText; }

void Input::Push(InputEvent event) { State().Push(std::move(event)); }

void Input::CancelAll() { State().CancelAll(); }

void Input::BeginFrame() { State().BeginFrame(); }
