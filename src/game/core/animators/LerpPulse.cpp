/*
 * Keeps the delay and pulse clocks that the Lerp components step once a frame.
 */
#include "game/core/animators/LerpPulse.h"

REGISTER(LerpPulse)

bool LerpPulse::StepDelay() {
  // The timer is not reset on success, so this stays true on later calls until BeginDelay.
  // LerpScale relies on that.
  delayTimer += Time::Delta();
  return delayTimer >= delayTime;
}

bool LerpPulse::StepPulse(float speed) {
  lerpTimer += Time::Delta() * speed;
  // Swing goes out and back over 2 units, so a lerpDuration of 1 makes one round trip per pulse
  // and 2 makes two. At speed 5 and the default settings a pulse lasts about 0.4 seconds.
  if (lerpTimer <= 2 * lerpDuration) return false;
  RewindPulse();
  ++lerpCounter;
  return true;
}

void LerpPulse::BeginDelay(float delay) {
  delayTime = delay;
  delayTimer = 0;
}

void LerpPulse::ForgetPulses() {
  lerpCounter = 0;
  RewindPulse();
}
