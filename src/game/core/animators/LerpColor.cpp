/*
 * Runs a colour flash as a small state machine: Delay leads to Lerp, and Lerp to Neutral once the
 * pulses are used up. Timing and counting come from LerpPulse.
 */
#include "game/core/animators/LerpColor.h"

REGISTER(LerpColor)

void LerpColor::StartLerp() {
  lerpState = LerpState::Lerp;
  RewindPulse();
}

void LerpColor::StartLerp(float delay) {
  BeginDelay(delay);
  RewindPulse();
  lerpState = LerpState::Delay;
}

void LerpColor::StartCustomLerp(LerpState state, float speed, int count) {
  lerpState = state;
  lerpSpeed = speed;
  lerpCount = count;
}

void LerpColor::EndLerp() {
  lerpState = LerpState::Neutral;
  ApplyColor(startColor);
  ForgetPulses();
}

void LerpColor::ApplyColor(Color color) {
  // Both targets are optional; when both are set, both are tinted.
  if (image) image->SetColor(color);
  if (sprite) sprite->SetColor(color);
}

void LerpColor::OnStart() {
  if (lerpState == LerpState::Lerp) RewindPulse();
}

void LerpColor::OnUpdate() {
  if (lerpState == LerpState::Lerp) {
    StepPulse(lerpSpeed);
    // Tested after the step, because StepPulse does the counting. With a count of 2, the second
    // pulse's end makes the counter 2, and EndLerp restores the exact start colour.
    if (IsOutOfPulses()) {
      EndLerp();
    } else {
      ApplyColor(Math::Lerp(startColor, endColor, Swing()));
    }
  } else if (lerpState == LerpState::Delay && StepDelay()) {
    StartLerp();
  }
}
