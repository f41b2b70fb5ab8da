#pragma once

#include "engine/ui/widgets/Control.h"

// A value in a range, rising to the right or upwards. It shows by the anchors of its fill and its handle, so each
// moves within its own parent. With `interactable: false` it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  float Value() const { return value; }
  // Kept within the range. Raises onValueChanged when the value differs.
  void SetValue(float wanted);
  float NormalizedValue() const { return Math::InverseLerp(min, max, value); }
  float MinValue() const { return min; }
  float MaxValue() const { return max; }
  void SetRange(float lowest, float highest);

  void OnCreate() override { SetValue(value); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  DesignerEvent<float> onValueChanged;

 private:
  int Axis() const { return vertical ? 1 : 0; }

  float value = 0;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  OptionalRef<RectTransform> fill;
  OptionalRef<RectTransform> handle;
  DESIGNER_FIELDS(Slider, Control, value, min, max, wholeNumbers, vertical, fill, handle, onValueChanged)
};
