#pragma once

#include "engine/animation/Curve.h"

// A value that springs from 0 to 1 along a curve while something is on, and springs back along the same curve when it
// is off. It stays smooth when it is switched halfway.
class Swell {
 public:
  // Advances by one frame; `speed` is in curves a second. With `playOut`, a swell switched off before it has reached
  // the top of its curve rises on to the top first and only then springs back, so that the shortest tap is seen
  // whole; without it, it turns back at once.
  float Step(bool on, float speed, const Curve& curve, bool playOut = false);
  // Switched off, it has sprung all the way back and stopped: a step while it stays off changes nothing, however long.
  bool IsAtRest() const { return atRest; }

 private:
  float animationTime = 0;
  float value = 0;
  float velocity = 0;
  bool risingToTop = false;  // Switched off early, and playing out.
  bool atRest = false;       // As the last step left it.
};
