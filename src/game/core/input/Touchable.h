#pragma once

#include "engine/scene/Component.h"
#include "game/core/input/QuobTouch.h"

// The base of everything in the world that answers a finger. A Collideable on each of its touch areas leads to it.
// Nobody tells it when a touch ends; it watches for that itself:
//
//   void Lamp::OnUpdate() {
//     if (TouchConcluded()) OnTouchEnd();
//   }
//
// Overrides of OnTouch and OnTouchEnd call these.
class Touchable : public Component {
 public:
  // How many pixels a finger may stray, along either axis, and still make a tap.
  static constexpr float SWIPE_DELTA = 30;

  // Whether a touch on it may also drag the camera.
  virtual bool CameraMovementAllowed() const { return true; }
  // Whether what lies behind it gets the touch too.
  virtual bool TransferTouch() const { return false; }
  // A second finger replaces the first.
  virtual void OnTouch(const SharedTouch& touch);

 protected:
  virtual void OnTouchEnd();

  // These three are false while it holds no touch.
  bool TouchConcluded() const { return activeTouch && activeTouch->TouchPhaseConcluded(); }
  // Whether the finger is further than SWIPE_DELTA from where it came down.
  bool TouchStrayed() const;
  // Whether one of its touch areas is under the finger, covered or not.
  bool TouchIsOverSelf() const;

  SharedTouch activeTouch;
  Vec2 firstTouchPos{0};  // On the screen.

 private:
  DESIGNER_FIELDS(Touchable, Component)
};

// Beside a 2D collider or on an interface element: names who gets its touches.
class Collideable : public Component {
 public:
  Ref<Touchable> GetTouchable() const { return touchable; }

 private:
  Ref<Touchable> touchable;
  DESIGNER_FIELDS(Collideable, Component, touchable)
};
