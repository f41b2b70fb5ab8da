/*
 * Drifts an object by smoothing its local position towards a target that alternates between its
 * rest and a random point nearby. A timer picks the next target, whether or not the last was
 * reached.
 */
#include "game/minigames/swipe/SwipeFloatingFx.h"

#include "engine/base/maths/Math.h"
#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(SwipeFloatingFx)

namespace {

constexpr float SMOOTH_TIME = 1;

Vec3 NearbyPoint(Vec3 rest, float reach) {
  // Flattening the sphere's point puts it anywhere from 0 to reach away.
  const Vec3 away = Random::Stream().OnUnitSphere() * reach;
  return rest + Vec3(away.x, away.y, 0);
}

}  // namespace

void SwipeFloatingFx::OnStart() { StartRoutine(SetPos()); }

// A frame late, so that it drifts about where its level placed it.
Routine SwipeFloatingFx::SetPos() {
  co_await NextFrame();
  // Both are made equal, so the first target is a nearby point.
  initialPos = targetPos = Object().LocalPosition();
  placed = true;
  SetNewTarget();
}

void SwipeFloatingFx::SetNewTarget() {
  // After a push the target differs from the rest, so the next one leads home.
  targetPos = targetPos == initialPos ? NearbyPoint(initialPos, floatForceMultiplier) : initialPos;
  moveTimer = Random::Range(1.f, 2.f);
}

void SwipeFloatingFx::SetCustomTarget(float mult) {
  // Until then the rest position is still zero, and a push would aim there.
  if (!placed) return;
  targetPos = NearbyPoint(initialPos, mult);
  moveTimer = Random::Range(0.5f, 1.f);
}

void SwipeFloatingFx::OnFixedUpdate() {
  if (!placed || (spriteRenderer && !spriteRenderer->Object().IsActiveInHierarchy())) return;
  Object().SetLocalPosition(Math::SmoothDamp(Object().LocalPosition(), targetPos, vel, SMOOTH_TIME));
  moveTimer -= Time::FIXED_DELTA;
  if (moveTimer <= 0) SetNewTarget();
}
