#pragma once

#include "engine/scene/GameObject.h"

// The gentle rise and fall of a toy on the pool's water.
class Bobbing {
 public:
  // Each frame; owns the pivot's local position. Gives how high it is, from -1 to 1.
  float PlayIdleFloatingAnimation(GameObject& pivot);

 private:
  float idleInterpolation = 0;
};
