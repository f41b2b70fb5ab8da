/*
 * Moves content within its parent by finger, scrollbar, code or its own momentum. GetTravel gives
 * the anchored positions of both ends, and every other step measures against them. A drag places
 * the content directly while OnLateUpdate measures its speed; after release, Glide carries that
 * speed on, axis by axis, as a spring back from an end, a spring to a step or a plain slowdown.
 * Bars are then updated, and onScrolled is raised if the position differs from the last frame's.
 */
#include "engine/ui/widgets/ScrollView.h"

REGISTER(ScrollView)

namespace {

constexpr float RUBBER_STIFFNESS = 0.55f;
constexpr float SPRING_RATE = 18;    // of the return from beyond an end, per second
constexpr float VELOCITY_RATE = 20;  // how fast the measured speed follows the finger, per second
constexpr float RESTING_SPEED = 2;
constexpr float RESTING_DISTANCE = 0.05f;
constexpr float STEPPING_SPEED = 400;       // below which a glide with steps makes for the nearest one
constexpr float STEPPING_SPRING_RATE = 10;  // of the way there, per second

// How far the content follows a pull beyond its end: never as much as the view's length.
float Rubber(float pull, float viewLength) {
  // In a view of length 550, a pull of 100 moves the content 55 / 1.1 = 50.
  return viewLength > 0 ? pull * RUBBER_STIFFNESS / (1 + std::abs(pull) * RUBBER_STIFFNESS / viewLength) : 0;
}

// A rectangle as its object's parent sees it. World matrices would not do: a popup at scale zero flattens them.
Rect InParent(const GameObject& object, const Rect& rect) {
  const Vec2 position = object.LocalPosition(), scale = object.LocalScale();
  const Vec2 a = position + rect.Min() * scale, b = position + rect.Max() * scale;
  // A negative scale swaps the corners, so they are sorted again.
  return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace

void ScrollView::OnLoaded() {
  const Ref<GameObject> parent = content->Object().Parent();
  // Viewport() dereferences this parent and its rectangle without asking.
  if (!parent || !parent->GetComponent<RectTransform>()) throw BadContent("the content's parent needs a rectangle");
}

void ScrollView::OnEnable() {
  // Moves made while disabled thus don't count as scrolling.
  lastPosition = content->AnchoredPosition();
  // UpdateBars answers through Display, which raises nothing, so the two don't call each other in
  // circles.
  if (horizontalBar) horizontalBar->onValueChanged.Add(this, &ScrollView::SetNormalizedX);
  if (verticalBar) verticalBar->onValueChanged.Add(this, &ScrollView::SetNormalizedY);
}

void ScrollView::OnDisable() {
  draggingFinger.reset();
  StopMovement();
  if (horizontalBar) horizontalBar->onValueChanged.Remove(this);
  if (verticalBar) verticalBar->onValueChanged.Remove(this);
}

ScrollView::Travel ScrollView::GetTravel() const {
  const Rect& view = Viewport().LocalRect();
  const Rect held = InParent(content->Object(), content->LocalRect());
  const Vec2 spare = glm::max(view.Size() - held.Size(), 0.f);
  // The content's own position cancels out, so the ends stay put while it scrolls. For a view 400
  // high and content 1000 high, the ends lie 600 apart. Content 300 high leaves 100 spare: both
  // ends coincide, and a pivot of 1 puts it at the top.
  const Vec2 atStart = content->AnchoredPosition() + view.Min() - held.Min() + spare * content->Pivot();
  return {atStart, atStart - glm::max(held.Size() - view.Size(), 0.f), view.Size()};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Travel travel = GetTravel();
  const Vec2 length = travel.atStart - travel.atEnd;
  const Vec2 gone = travel.atStart - content->AnchoredPosition();
  // Content that fits has no length to divide by and reports 0.
  return {length.x > RESTING_DISTANCE ? gone.x / length.x : 0, length.y > RESTING_DISTANCE ? gone.y / length.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetNormalizedX(position.x);
  SetNormalizedY(position.y);
}

void ScrollView::SetNormalized(int axis, float value) {
  const Travel travel = GetTravel();
  Vec2 position = content->AnchoredPosition();
  // Values outside 0..1 are let through; Glide then brings the content back to its end.
  position[axis] = Math::LerpUnclamped(travel.atStart[axis], travel.atEnd[axis], value);
  content->SetAnchoredPosition(position);
  velocity[axis] = 0;
  stepTarget[axis].reset();
  // Without this, a list with steps would pull the content away from where it was just put.
  letGo[axis] = false;
}

void ScrollView::OnMayDrag(const PointerEvent&) {
  // A second finger must not wipe the speed measured for the one that drags.
  if (!IsDragging()) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = Viewport().ScreenToLocal(event.position);
  if (IsDragging() || !finger) return;
  draggingFinger = event.fingerId;
  // Held constant through the drag, so the content doesn't jump to the finger.
  grip = content->AnchoredPosition() - *finger;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = Viewport().ScreenToLocal(event.position);
  if (draggingFinger != event.fingerId || !finger) return;
  const Travel travel = GetTravel();
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float wanted = (*finger + grip)[axis];
    const float allowed = Math::Clamp(wanted, travel.atEnd[axis], travel.atStart[axis]);
    // Only the part of the pull beyond the end is softened.
    position[axis] = allowed + (elastic ? Rubber(wanted - allowed, travel.viewSize[axis]) : 0);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingFinger != event.fingerId) return;
  draggingFinger.reset();
  if (event.canceled || !inertia) StopMovement();
  // Even with no speed left, Glide still springs back from beyond an end or settles on a step.
  letGo = {true, true};
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  // The speed below is divided by this time.
  if (seconds <= 0) return;
  if (IsDragging()) {
    stepTarget = {};
    // Blending over frames evens out jitter: at 60 frames a second, a third of the new speed is
    // taken each time.
    velocity = Math::Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * VELOCITY_RATE);
  } else {
    Glide(seconds);
  }
  UpdateBars();
  if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
    onScrolled.Raise(NormalizedPosition());
  }
}

void ScrollView::Glide(float seconds) {
  const Travel travel = GetTravel();
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float& at = position[axis];
    float& speed = velocity[axis];
    if (!Scrolls(axis)) {
      speed = 0;
      continue;
    }
    const auto allowed = [&] { return Math::Clamp(at, travel.atEnd[axis], travel.atStart[axis]); };
    const auto stopAt = [&](float place) {
      at = place;
      speed = 0;
    };
    const float end = allowed();
    // Beyond an end, the spring takes over from both the steps and the slowdown.
    if (elastic && std::abs(at - end) > RESTING_DISTANCE) {
      // A critically damped spring, solved exactly so that a long frame cannot throw it.
      const float decay = std::exp(-SPRING_RATE * seconds);
      const float push = (speed + SPRING_RATE * (at - end)) * seconds;
      at = end + (at - end + push) * decay;
      speed = (speed - SPRING_RATE * push) * decay;
      if (std::abs(at - end) <= RESTING_DISTANCE) stopAt(end);
      continue;
    }
    if (step > 0 && letGo[axis] && (stepTarget[axis] || std::abs(speed) < STEPPING_SPEED)) {
      // Once slow, the glide makes for the step nearest to where it would have ended, and keeps to it, on a spring
      // softer than an end's.
      if (!stepTarget[axis]) {
        // Counted from where the list first shows it: its left, or its top.
        const float origin = axis == 0 ? travel.atStart[axis] : travel.atEnd[axis];
        const float far = axis == 0 ? travel.atEnd[axis] : travel.atStart[axis];
        const float towardsFar = far < origin ? -1.f : 1.f;
        // The distance still to go under exponential slowdown: at 0.135 a second, a speed of 200
        // covers about 100 more. Outside 0..1 the formula gives no usable distance, so the current
        // place counts.
        const float glide = deceleration > 0 && deceleration < 1 ? speed / -std::log(deceleration) : 0;
        const float gone = (at + glide - origin) * towardsFar;
        // With steps of 100, an expected 260 rounds to 300, but travel of only 250 stops it at
        // 250.
        stepTarget[axis] =
            origin + Math::Clamp(std::round(gone / step) * step, 0.f, std::abs(far - origin)) * towardsFar;
      }
      // Clamped anew each frame, because the content or the view may have been resized since the
      // step was chosen.
      const float target = Math::Clamp(*stepTarget[axis], travel.atEnd[axis], travel.atStart[axis]);
      const float decay = std::exp(-STEPPING_SPRING_RATE * seconds);
      const float push = (speed + STEPPING_SPRING_RATE * (at - target)) * seconds;
      at = target + (at - target + push) * decay;
      speed = (speed - STEPPING_SPRING_RATE * push) * decay;
      // Closeness alone isn't enough: the spring may pass the target at speed.
      if (std::abs(at - target) <= RESTING_DISTANCE && std::abs(speed) < RESTING_SPEED) {
        stopAt(target);
        stepTarget[axis].reset();
        letGo[axis] = false;
      }
      continue;
    }
    speed = std::abs(speed) < RESTING_SPEED ? 0 : speed * std::pow(deceleration, seconds);
    at += speed * seconds;
    // Elastic content may run over its end here; the spring catches it in the next frame.
    if (!elastic && std::abs(at - allowed()) > RESTING_DISTANCE) stopAt(allowed());
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::UpdateBars() {
  if (!horizontalBar && !verticalBar) return;
  const Travel travel = GetTravel();
  // A view of 400 with 600 of travel gives a handle share of 0.4.
  const Vec2 share = travel.viewSize / glm::max(travel.viewSize + travel.atStart - travel.atEnd, RESTING_DISTANCE);
  const Vec2 position = NormalizedPosition();
  if (horizontalBar) horizontalBar->Display(position.x, share.x);
  if (verticalBar) verticalBar->Display(position.y, share.y);
}
