#pragma once

#include "engine/animation/Curve.h"

// A value that springs from 0 to 1 along a curve while something is on, and springs back along the same curve when it
// is off. It stays smooth when it is switched halfway.
class Swell {
 public:
  // Advances by one frame; `speed` is in curves a second.
  float Step(bool on, float speed, const Curve& curve);
  // Switched off, it has sprung all the way back and stopped: a step while it stays off changes nothing, however long.
  bool IsAtRest() const { return atRest; }

 private:
  float animationTime = 0;
  float value = 0;
  float velocity = 0;
  bool atRest = false;  // As the last step left it.
};
