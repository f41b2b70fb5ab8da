#pragma once

#include "engine/scene/Component.h"

// Something that can silence the world's touches, as an open popup does. The scene lists it in its InputManager.
class InputBlocker : public Component {
 public:
  virtual bool IsBlocking() const = 0;
  INLINE_DESIGNER_FIELDS(InputBlocker, Component)
};
