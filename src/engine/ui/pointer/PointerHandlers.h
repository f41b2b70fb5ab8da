#pragma once

#include "engine/base/Ref.h"
#include "engine/base/maths/Math.h"

class GameObject;

// One finger, as the handlers below see it. Positions are screen pixels from the bottom left.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  // since the previous frame
  bool dragging = false;
  bool canceled = false;          // the system took the touch away: the finger did not really lift
  Ref<GameObject> pressedObject;  // what the finger came down on
  Ref<GameObject> hoveredObject;  // what is under it now
};

// A component derives from the interfaces that it wants. An event starts at the graphic or 2D collider under the
// finger and goes to the enabled handlers of the nearest object, itself or above it, that has one of that interface.
// When a finger lifts the order is: up, click, end of drag, exit.

class PointerPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also comes when a drag handler on another object takes the finger over.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PointerPressHandler() = default;
};

class PointerClickHandler {
 public:
  // The finger came down and lifted on this object, and began no drag in between.
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~PointerClickHandler() = default;
};

// Unlike the others these go to every object from the one under the finger up to the root, also during a drag.
class PointerHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHoverHandler() = default;
};

class DragHandler {
 public:
  // A finger came down that would be this object's, should it begin to drag.
  virtual void OnMayDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In every frame in which the finger moved, the first being the one in which the drag began.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};
