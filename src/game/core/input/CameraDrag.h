#pragma once

#include "game/core/input/QuobTouch.h"

// What the InputManager needs of a component that lets a finger drag the camera.
class CameraDrag {
 public:
  // Offered each touch that nothing keeps for itself, maybe more than once. It takes one at a time, and lets go of
  // that by itself when it is no longer active.
  virtual void BeginDragging(const SharedTouch& touch) = 0;
  virtual void ClearTouch() = 0;
  virtual bool IsDragging() const = 0;

 protected:
  ~CameraDrag() = default;
};
