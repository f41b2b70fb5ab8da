#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/input/Input.h"

class Camera;

NAMED_ENUM(TouchGesture, None, Swipe)

// One finger, from the moment it comes down. The InputManager refreshes it each frame, and everyone who was given it
// shares it and may go on reading it after the finger has lifted.
class QuobTouch {
 public:
  QuobTouch(const Touch& sample, Ref<Camera> camera);
  // For one who follows a finger by itself: write `touch.position` and call UpdatePos each frame.
  QuobTouch(Vec2 screenPosition, Ref<Camera> camera) : QuobTouch(Touch{.position = screenPosition}, camera) {}

  bool TouchPhaseConcluded() const { return touch.IsOver(); }
  // Brings the positions up to date with `touch`. The first call after a twentieth of a second decides, once and for
  // all, whether this is a swipe.
  void UpdatePos();

  Touch touch;
  Ref<Camera> camSpace;
  Vec3 pos{0};  // In the world, on the camera's plane.
  Vec3 screenPos{0};
  Vec3 startPos{0};
  bool active = true;
  TouchGesture gesture = TouchGesture::None;
  double startTime = 0;
  float swipeDistanceThreshold = 0.2f;
  Vec2 swipeDirection{0};  // Against the finger's motion.
  float swipeDistance = 0;

 private:
  bool swipeTested = false;
};

using SharedTouch = std::shared_ptr<QuobTouch>;
