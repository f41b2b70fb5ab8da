/*
 * Marks a patch as active from the moment she enters until her collider leaves, and raises the
 * effect's events at both ends. Both ends also call ReactToPlayer, which judges by isActive and
 * activeTimer whether the leaves should stir.
 */
#include "game/minigames/swipe/SwipeAndShootSlowingObstacle.h"

#include "engine/base/routines/Time.h"
#include "engine/physics/3d/Collider.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/swipe/SwipeFloatingFx.h"

REGISTER(SwipeAndShootSlowingObstacle)

void SwipeAndShootSlowingObstacle::OnCollect(GameObject& collector) {
  if (collector.GetComponent<SwipeAndShootCollectable>()) return;
  leavesTarget = &collector;
  // Called before isActive is set, so coming in is never held back by the timer.
  ReactToPlayer();
  isActive = true;
  OnEffectStart.Raise(type);
}

void SwipeAndShootSlowingObstacle::SetFakeCollected(GameObject& collector) { OnCollect(collector); }

void SwipeAndShootSlowingObstacle::ReactToPlayer() {
  if (isActive && activeTimer < REACT_AGAIN_TIME) return;
  OnReact.Raise();
  if (leavesParticles)
    Instantiate(leavesParticles, {.position = leavesTarget ? leavesTarget->Position() : Object().Position()});
  for (const Ref<SwipeFloatingFx>& leaf : floatingComponents) leaf->SetCustomTarget(LEAF_PUSH);
}

void SwipeAndShootSlowingObstacle::OnFixedUpdate() {
  if (isActive) activeTimer += Time::FIXED_DELTA;
}

void SwipeAndShootSlowingObstacle::OnTriggerExit(Collider& other) {
  if (other.GetComponent<SwipeAndShootCollectable>() || other.GetComponentInParent<SwipeAndShootCollectable>()) return;
  // Must run before the two resets below, as it reads both. Leaving after 0.8 s stirs nothing;
  // after 1.5 s the leaves fly again.
  ReactToPlayer();
  isActive = false;
  OnEffectOver.Raise(type);
  activeTimer = 0;
}

void SwipeAndShootSlowingObstacle::DisableAdditionalAffects() {
  SwipeAndShootEffect::DisableAdditionalAffects();
  for (const Ref<SwipeFloatingFx>& leaf : floatingComponents) leaf->SetEnabled(false);
}
