/*
 * Compares the horizontal distance to the main camera with a bound worked out at start.
 */
#include "game/rooms/optimisers/GameObjectOptimiserBase.h"

#include "engine/render/Camera.h"

REGISTER(GameObjectOptimiserBase)

void GameObjectOptimiserBase::OnStart() {
  camera = Camera::Main();
  if (!camera) return;
  const float halfWidth = camera->OrthographicSize() * camera->Aspect();
  // A half width of 4 gives 4 + 2 = 6.
  boundDistance = halfWidth + halfWidth * VISIBILITY_MULTIPLIER;
}

void GameObjectOptimiserBase::OnUpdate() {
  inCameraView = !camera || std::abs(Object().Position().x - camera->Object().Position().x) < boundDistance;
}
