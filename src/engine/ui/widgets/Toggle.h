#pragma once

#include "engine/ui/widgets/Control.h"

// A switch that a tap flips. It shows one object while on and another while off.
class Toggle : public Control, public PointerClickHandler {
 public:
  bool IsOn() const { return isOn; }
  // Raises onValueChanged when the value differs, whether a finger or code sets it.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  void OnCreate() override { SetOnSilently(isOn); }
  void OnPointerClick(const PointerEvent&) override;

  DesignerEvent<bool> onValueChanged;

 private:
  bool isOn = true;
  OptionalRef<GameObject> whenOn;
  OptionalRef<GameObject> whenOff;
  DESIGNER_FIELDS(Toggle, Control, onValueChanged, isOn, whenOn, whenOff)
};
