#pragma once

#include "game/core/input/Touchable.h"

// A creature that a finger can pick up. It reports each drag's start and end to the InputManager.
class AnimalBase : public Touchable {
 public:
  // Whether toys swell a little while it is held over them.
  virtual bool CanTriggerHoverFeedback() const { return true; }
  // Ends the drag. Only with `checkIfShouldEquip` may it get into the toy that it is held over.
  virtual void OnDragEnd(bool checkIfShouldEquip) = 0;
  INLINE_DESIGNER_FIELDS(AnimalBase, Touchable)
};
