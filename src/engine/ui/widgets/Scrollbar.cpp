/*
 * Converts between a value in 0..1 and the handle's place. The handle takes up part of the length,
 * so the value spans only the rest, 1 - size.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/ui/widgets/Rail.h"

REGISTER(Scrollbar)

namespace {

constexpr float SMALLEST_SHARE = 0.1f;

}  // namespace

void Scrollbar::SetValue(float wanted) {
  const float before = value;
  Display(wanted, size);
  if (value != before) onValueChanged.Raise(value);
}

void Scrollbar::Display(float position, float share) {
  value = Math::Clamp01(position);
  size = Math::Clamp(share, SMALLEST_SHARE, 1);
  // A value of 0.5 with size 0.2 spans 0.4 to 0.6.
  const float start = value * (1 - size);
  Rail::Span(*handle, Axis(), start, start + size);
}

// A finger on the handle keeps its grip; one beside it fetches the handle's middle.
void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  grip = Rail::FractionAt(*handle, Axis(), event.position).value_or(0) - value * (1 - size);
  if (grip < 0 || grip > size) grip = size / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const std::optional<float> fraction = Rail::FractionAt(*handle, Axis(), event.position);
  // Inverts Display's start; a handle that fills the length has no room to move and would divide
  // by zero.
  if (fraction && size < 1 && IsInteractable()) SetValue((*fraction - grip) / (1 - size));
}
