/*
 * Repeats a full turn of 360 every 40 seconds, without a jump.
 */
#include "game/core/animators/SpinAnimation.h"

#include "engine/animation/Tween.h"

REGISTER(SpinAnimation)

void SpinAnimation::OnStart() {
  constexpr float TURN_TIME = 40;
  Tween::RotateBy(objectToSpin, 360, TURN_TIME).Repeat();
}
