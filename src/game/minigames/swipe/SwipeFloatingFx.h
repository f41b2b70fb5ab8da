#pragma once

#include "engine/base/routines/Routine.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

// Drifts gently about where it was put: now to a point near it, now back. A push sends it further for a moment.
class SwipeFloatingFx : public Component {
 public:
  // Off to a point within `mult` of its rest, soon, and then back to drifting.
  void SetCustomTarget(float mult);
  void SetNewTarget();

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  Routine SetPos();

  OptionalRef<SpriteRenderer> spriteRenderer;  // It drifts only while this is shown.
  float floatForceMultiplier = 0.1f;
  Vec3 vel{0};
  Vec3 initialPos{0};
  Vec3 targetPos{0};
  float moveTimer = 0;
  bool placed = false;
  DESIGNER_FIELDS(SwipeFloatingFx, Component, spriteRenderer, floatForceMultiplier)
};
