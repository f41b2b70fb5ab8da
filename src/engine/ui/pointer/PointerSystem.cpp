/*
 * Keeps one record for each finger that is down and turns its touches into handler calls. Press
 * picks the objects that will get the press, click and drag events and keeps them for the life of
 * the touch, while Hover follows whatever lies under the finger now. Move may turn the touch into
 * a drag, which gives up the click, and Lift sends the closing events before Update drops the
 * record.
 */
#include "engine/ui/pointer/PointerSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace {

// In pixels: a finger that moved no further than this has stayed where it was.
constexpr float RESTING_SLOP = 30;

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
  return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

// The nearest object, from this one upwards, that would take such an event.
template <class Handler>
Ref<GameObject> FindTarget(Ref<GameObject> object) {
  // An object whose handlers of this kind are all disabled is passed over, and the search goes on
  // with its parent.
  while (object && std::ranges::none_of(object->GetComponents<Handler>(), IsListening<Handler>)) {
    object = object->Parent();
  }
  return object;
}

template <class Handler>
void Send(Ref<GameObject> target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // Callers pass targets that may be null: nothing was found, or BeginDrag cleared them.
  if (!target) return;
  for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
    // Asked again just before each call, since an earlier handler may have disabled this one.
    if (IsListening(handler)) Guard(handler.template As<Tracked>(), [&] { (handler.Get()->*method)(event); });
  }
}

}  // namespace

std::vector<PointerHit> PointerSystem::RaycastAll(Vec2 pixel) const { return Raycast(pixel, false); }

Ref<GameObject> PointerSystem::HitAt(Vec2 pixel) const {
  const std::vector<PointerHit> hits = Raycast(pixel, true);
  return hits.empty() ? nullptr : hits.front().object;
}

// A raycaster's hits all lie in front of those of the raycasters behind it, so the topmost is the first of the first
// raycaster that finds any.
std::vector<PointerHit> PointerSystem::Raycast(Vec2 pixel, bool topmostOnly) const {
  // Each rank is found once, before sorting: finding one may look up components.
  std::vector<std::pair<Raycaster::Rank, Ref<Raycaster>>> frontFirst;
  frontFirst.reserve(raycasters.size());
  // Walked from the last added to the first; as the sort is stable, the raycaster added later
  // comes first among equal ranks.
  for (auto raycaster = raycasters.rbegin(); raycaster != raycasters.rend(); ++raycaster)
    frontFirst.emplace_back((*raycaster)->RaycastRank(), *raycaster);
  std::ranges::stable_sort(frontFirst, std::greater(), [](const auto& ranked) { return ranked.first; });
  std::vector<PointerHit> hits;
  for (const auto& [rank, raycaster] : frontFirst) {
    if (topmostOnly && !hits.empty()) break;
    raycaster->Raycast(pixel, hits);
  }
  return hits;
}

void PointerSystem::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Press(touch);
    } else if (const auto known = fingers.find(touch.fingerId); known != fingers.end()) {
      // The last touch of a finger also moves it first, so Lift judges the click by the final
      // position and what is under it.
      Move(known->second, touch.position);
      if (!touch.IsOver()) continue;
      Lift(known->second, touch.phase == TouchPhase::Canceled);
      fingers.erase(known);
    }
  }
}

void PointerSystem::Press(const Touch& touch) {
  // All hits are kept, not just the topmost, because IsStillOnClickTarget later asks what already
  // lay under the finger.
  Finger& finger = fingers[touch.fingerId] = {.hitsAtPress = RaycastAll(touch.position)};
  const Ref<GameObject> hit = finger.hitsAtPress.empty() ? nullptr : finger.hitsAtPress.front().object;
  finger.event = {
      .fingerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position, .pressedObject = hit};
  // Each kind is looked up on its own, so the targets may differ: on a button inside a draggable
  // list, the button gets press and click and the list gets the drag.
  finger.pressTarget = FindTarget<PointerPressHandler>(hit);
  finger.clickTarget = FindTarget<PointerClickHandler>(hit);
  finger.dragTarget = FindTarget<DragHandler>(hit);
  Hover(finger, hit);
  Send(finger.pressTarget, &PointerPressHandler::OnPointerDown, finger.event);
  Send(finger.dragTarget, &DragHandler::OnMayDrag, finger.event);
}

void PointerSystem::Move(Finger& finger, Vec2 position) {
  PointerEvent& event = finger.event;
  // exchange stores the new position and returns the old one, so delta is the step since the last
  // call.
  event.delta = position - std::exchange(event.position, position);
  Hover(finger, HitAt(position));
  if (!finger.dragTarget || event.delta == Vec2(0)) return;
  // The distance is taken from where the finger came down, so slow movement adds up: with a
  // threshold of 10, steps of 4 pixels in one direction begin the drag on the third. OnDrag then
  // follows in the same call.
  if (!event.dragging && glm::distance(position, event.pressPosition) >= float(dragThreshold)) BeginDrag(finger);
  if (event.dragging) Send(finger.dragTarget, &DragHandler::OnDrag, event);
}

void PointerSystem::BeginDrag(Finger& finger) {
  finger.event.dragging = true;
  // Without a click target, Lift has nobody to send a click to.
  finger.clickTarget = nullptr;
  Send(finger.dragTarget, &DragHandler::OnBeginDrag, finger.event);
  if (finger.pressTarget != finger.dragTarget) {
    // The target is emptied as it is told, so Lift does not send it a second up. A press target
    // that is also the drag target keeps its press until the finger lifts.
    Send(std::exchange(finger.pressTarget, nullptr), &PointerPressHandler::OnPointerUp, finger.event);
  }
}

void PointerSystem::Lift(Finger& finger, bool canceled) {
  finger.event.canceled = canceled;
  // Decided before any handler runs, as OnPointerUp may move, disable or hide what the finger is
  // on.
  const bool clicks = !canceled && IsStillOnClickTarget(finger);
  Send(finger.pressTarget, &PointerPressHandler::OnPointerUp, finger.event);
  if (clicks) Send(finger.clickTarget, &PointerClickHandler::OnPointerClick, finger.event);
  if (finger.event.dragging) Send(finger.dragTarget, &DragHandler::OnEndDrag, finger.event);
  // Hovering over nothing sends an exit to each object still entered.
  Hover(finger, nullptr);
}

// A pressed button shrinks, maybe from under a finger that has not moved. That is still a click, unless something
// new has come to lie there.
bool PointerSystem::IsStillOnClickTarget(const Finger& finger) {
  const Ref<GameObject> under = finger.event.hoveredObject;
  if (FindTarget<PointerClickHandler>(under) == finger.clickTarget) return true;
  // With no drag target, a finger that moved 20 pixels still clicks if what is under it now was
  // among the hits at the press, or if nothing is.
  return glm::distance(finger.event.position, finger.event.pressPosition) <= RESTING_SLOP &&
         (!under || std::ranges::count(finger.hitsAtPress, under, &PointerHit::object) > 0);
}

void PointerSystem::Hover(Finger& finger, Ref<GameObject> object) {
  finger.event.hoveredObject = object;
  std::vector<Ref<GameObject>> now;
  for (; object; object = object->Parent()) now.push_back(object);
  // Only the differences between the two chains are sent: going from one child of a panel to
  // another, the first child gets an exit and the second an enter, while the panel hears nothing.
  // All exits come before the enters.
  const std::vector<Ref<GameObject>> before = std::exchange(finger.hovered, now);
  for (const Ref<GameObject>& left : before) {
    if (std::ranges::count(now, left) == 0) Send(left, &PointerHoverHandler::OnPointerExit, finger.event);
  }
  for (const Ref<GameObject>& entered : now) {
    if (std::ranges::count(before, entered) == 0) Send(entered, &PointerHoverHandler::OnPointerEnter, finger.event);
  }
}
