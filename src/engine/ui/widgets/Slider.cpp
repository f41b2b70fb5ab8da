/*
 * Keeps a number within a range and mirrors it in the anchors of two optional parts; range changes
 * and drags all end in SetValue, so clamping, display and event stay together.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/widgets/Rail.h"

REGISTER(Slider)

void Slider::SetValue(float wanted) {
  const float before = value;
  // Rounding comes first, so the bounds have the last word: 2.6 becomes 3, or 2 when max is 2.
  value = Math::Clamp(wholeNumbers ? Math::Round(wanted) : wanted, min, max);
  if (fill) Rail::Span(*fill, Axis(), 0, NormalizedValue());
  if (handle) Rail::Span(*handle, Axis(), NormalizedValue(), NormalizedValue());
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetRange(float lowest, float highest) {
  min = lowest;
  max = highest;
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<RectTransform> rider = handle ? handle : fill;
  if (!rider || !IsInteractable()) return;
  if (const auto fraction = Rail::FractionAt(*rider, Axis(), event.position)) SetValue(Math::Lerp(min, max, *fraction));
}
