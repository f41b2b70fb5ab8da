#pragma once

#include "engine/base/Enum.h"

// Which sides of its own rectangle a layout or a text sets to what it holds.
NAMED_ENUM(Fit, None, Width, Height, Both)

inline bool FitsAxis(Fit fit, int axis) { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

// A component that may resize its own rectangle. A layout asks its children to do so before it places them.
class SelfSizing {
 public:
  virtual void UpdateSize() = 0;

 protected:
  ~SelfSizing() = default;
};
