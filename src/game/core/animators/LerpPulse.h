#pragma once

#include "engine/scene/Component.h"

NAMED_ENUM(LerpState, Neutral, Lerp, Delay, RandomScale, CustomScale, ScaleToCurve, LoopToCurve)

// The base of what goes out and back a number of times, after a delay.
class LerpPulse : public Component {
 protected:
  // Each advances by this frame. True once the delay is over; true as a pulse ends.
  bool StepDelay();
  bool StepPulse(float speed);

  void BeginDelay(float delay);
  void RewindPulse() { lerpTimer = defaultTimer; }
  void ForgetPulses();
  bool IsOutOfPulses() const { return lerpCount != 0 && lerpCounter >= lerpCount; }
  // How far out it is, 0..1.
  float Swing() const { return Math::PingPong(lerpTimer, 1); }

  int lerpCount = 1;  // 0 is for ever.
  float delayTime = 0;
  float delayTimer = 0;

 private:
  float defaultTimer = -0.01f;
  float lerpDuration = 1;
  float lerpTimer = 0;
  int lerpCounter = 0;
  DESIGNER_FIELDS(LerpPulse, Component, lerpCount, delayTime, defaultTimer, lerpDuration)
};
