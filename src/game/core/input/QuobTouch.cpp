/*
 * Keeps a finger's world position in step with its screen position, and tests it once for a swipe.
 */
#include "game/core/input/QuobTouch.h"

#include "engine/render/Camera.h"

namespace {

constexpr double SWIPE_TEST_DELAY = 0.05;

}  // namespace

QuobTouch::QuobTouch(const Touch& sample, Ref<Camera> camera)
    : touch(sample), camSpace(camera), startTime(Time::Now()) {
  // Too early for the swipe test, so startPos can wait until pos is known.
  UpdatePos();
  startPos = pos;
}

void QuobTouch::UpdatePos() {
  const Vec3 prevPos = std::exchange(screenPos, Vec3(touch.position, 0));
  pos = camSpace->ScreenToWorld(screenPos);
  if (swipeTested || Time::Now() <= startTime + SWIPE_TEST_DELAY) return;

  swipeTested = true;
  swipeDistance = glm::distance(Vec2(startPos), Vec2(pos));
  if (swipeDistance < swipeDistanceThreshold) return;
  // The distance runs from the start, but the direction comes from the last step alone: moving
  // from x 100 to 110 gives (-1, 0).
  swipeDirection = Math::Normalized(Vec2(prevPos - screenPos));
  gesture = TouchGesture::Swipe;
}
