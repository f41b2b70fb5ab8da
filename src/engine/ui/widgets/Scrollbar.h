#pragma once

#include "engine/ui/widgets/Control.h"

// A handle that slides within its parent. Its value is 0 at the left or the bottom, and 1 at the other end.
class Scrollbar : public Control, public DragHandler {
 public:
  float Value() const { return value; }
  // Raises onValueChanged when the value differs.
  void SetValue(float wanted);
  // For the scroll view: sets the value and the handle's share of the length, and tells nobody.
  void Display(float position, float share);

  void OnCreate() override { Display(value, size); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  DesignerEvent<float> onValueChanged;

 private:
  int Axis() const { return vertical ? 1 : 0; }

  Ref<RectTransform> handle;
  bool vertical = false;
  float value = 0;
  float size = 0.2f;
  float grip = 0;  // from the handle's start to the finger, as a fraction of the length
  DESIGNER_FIELDS(Scrollbar, Control, handle, vertical, value, size, onValueChanged)
};
