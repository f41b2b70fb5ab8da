#pragma once

#include "engine/base/maths/Math.h"

// What creatures run after when the child has just played with it. A component derives from it.
class ChasedBall {
 public:
  virtual Vec3 BallPosition() const = 0;
  virtual bool HoldsInterest() const = 0;

 protected:
  ~ChasedBall() = default;
};
