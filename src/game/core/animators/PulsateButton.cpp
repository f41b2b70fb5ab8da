/*
 * Queues three scale tweens a cycle by staggered delays, then sleeps until the next.
 */
#include "game/core/animators/PulsateButton.h"

#include "engine/animation/Tween.h"

REGISTER(PulsateButton)

Routine PulsateButton::Pulsate(Vec3 originalScale) {
  constexpr float FIRST_WAIT = 1, REST = 2.5f, DIP_TIME = 0.075f, SWING_TIME = 0.15f;
  co_await RealSeconds(FIRST_WAIT);
  while (true) {
    Tween::Scale(this, originalScale * 0.9f, DIP_TIME).IgnoreTimeScale();
    Tween::Scale(this, originalScale * 1.1f, SWING_TIME).Delay(DIP_TIME).IgnoreTimeScale();
    Tween::Scale(this, originalScale, SWING_TIME).Delay(DIP_TIME + SWING_TIME).IgnoreTimeScale();
    // The last tween ends 0.375 s into the cycle, well within this wait of 2.725 s.
    co_await RealSeconds(DIP_TIME + SWING_TIME + REST);
  }
}
