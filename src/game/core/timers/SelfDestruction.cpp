/*
 * Both countdowns go by Time::Delta() and destroy their object in the update that reaches the
 * limit.
 */
#include "game/core/timers/SelfDestruction.h"

REGISTER(DestroyTimer)
REGISTER(DestroySelf)
REGISTER(DestroyIfInvisible)

void DestroyTimer::DestroyIn(float seconds) {
  time = seconds;
  begin = true;
}

void DestroyTimer::OnUpdate() {
  if (!begin) return;
  timer += Time::Delta();
  if (timer >= time) Object().Destroy();
}

void DestroySelf::OnUpdate() {
  // Tested before subtracting, so 0 still destroys.
  if (timer < 0) return;
  timer -= Time::Delta();
  if (timer <= 0) Object().Destroy();
}
