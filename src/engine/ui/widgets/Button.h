#pragma once

#include "engine/ui/widgets/Control.h"

class Button : public Control, public PointerClickHandler {
 public:
  // As a finger would: nothing happens unless it is enabled and interactable. `onClick.Raise()` does not ask.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }

  DesignerEvent<> onClick;
  DESIGNER_FIELDS(Button, Control, onClick)
};
