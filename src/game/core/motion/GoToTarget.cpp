/*
 * Moves the object one step per late update until it is near enough to its goal, then stops itself
 * through `completed`.
 */
#include "game/core/motion/GoToTarget.h"

#include "engine/render/Camera.h"

REGISTER(GoToTarget)

void GoToTarget::Init(Ref<GameObject> newTarget, float startDelay, bool toScreenSpace) {
  // Clear comes first, because it also empties the target.
  Clear();
  target = newTarget;
  delay = startDelay;
  targetToScreenSpace = toScreenSpace;
}

void GoToTarget::Clear() {
  target = nullptr;
  completed = false;
  Disable();
}

void GoToTarget::OnLateUpdate() {
  if (!target || completed) return;
  if (delay > 0) {
    delay -= Time::Delta();
    return;
  }
  const Vec3 goal = targetToScreenSpace ? Camera::Main()->WorldToScreen(target->Position()) : target->Position();
  const Vec3 position = goToType == GoToType::LERP ? Math::Lerp(Object().Position(), goal, smoothTime)
                                                   : Math::SmoothDamp(Object().Position(), goal, velocity, smoothTime);
  // Both sides are squared: the default 0.01 means closer than 0.1.
  completed = glm::dot(goal - position, goal - position) < distanceThreshold;
  Object().SetPosition(completed && snapToPosOnComplete ? goal : position);
  // Raised last, so a listener may call Init for another trip without this frame undoing it.
  if (completed) action.Raise();
}
