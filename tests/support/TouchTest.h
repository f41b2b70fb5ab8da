#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

// An engine with a camera of size 5 at the origin, and fingers that are aimed in the world. Each move takes a frame.
class TouchTest : public EngineTest {
 protected:
  void Press(Vec2 place, int finger = 0) { Send(FingerEvent::Action::Down, place, finger); }
  void Move(Vec2 place, int finger = 0) { Send(FingerEvent::Action::Move, place, finger); }
  void Lift(Vec2 place, int finger = 0) { Send(FingerEvent::Action::Up, place, finger); }
  void Tap(Vec2 place) {
    Press(place);
    Lift(place);
  }

  Ref<Camera> camera = Spawn<Camera>("{name: Camera, position: [0, 0, -10], Camera: {size: 5}}");

 private:
  void Send(FingerEvent::Action action, Vec2 place, int finger) {
    Input::Push(FingerEvent{action, finger, Vec2(camera->WorldToScreen(Vec3(place, 0)))});
    RunFrames();
  }
};
