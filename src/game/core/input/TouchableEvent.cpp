/*
 * Raises the start events when a touch arrives, then looks at the kept touch each frame until it
 * has ended and raises the rest. Its age, measured from when the finger came down, tells a hold
 * from a click.
 */
#include "game/core/input/TouchableEvent.h"

#include "game/core/feedback/HoverFeedback.h"

REGISTER(TouchableEvent)

void TouchableEvent::OnTouch(const SharedTouch& touch) {
  Touchable::OnTouch(touch);
  TouchStartEvent.Raise();
  TouchStartEventObjParam.Raise(Object());
  if (hoverFeedback) hoverFeedback->HoverWhileTouched(touch);
}

void TouchableEvent::OnUpdate() {
  if (!activeTouch) return;
  const bool held = Time::Now() - activeTouch->startTime >= CLICK_MAX_TIME;
  if (!TouchConcluded()) {
    // The finger need not be over the object any more for this.
    if (held) TouchHoldEvent.Raise();
    return;
  }
  if (TouchEndedOnObject()) {
    if (!held) ClickEvent.Raise();
    OnTouchEndOnObject();
  }
  OnTouchEnd();
}

// A cancelled touch was not lifted by the child, so it chooses nothing.
bool TouchableEvent::TouchEndedOnObject() const {
  return activeTouch->touch.phase == TouchPhase::Ended && TouchIsOverSelf();
}

void TouchableEvent::OnTouchEndOnObject() {
  // Calls the base directly, because this class's own OnTouchEnd would raise the end events too
  // early; OnUpdate calls that one next.
  Touchable::OnTouchEnd();
  TouchEndOnObjectEvent.Raise();
  TouchEndOnObjectEventObjParam.Raise(Object());
}

void TouchableEvent::OnTouchEnd() {
  Touchable::OnTouchEnd();
  TouchEndEvent.Raise();
  TouchEndEventObjParam.Raise(Object());
}
