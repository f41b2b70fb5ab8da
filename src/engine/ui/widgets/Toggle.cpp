/*
 * Holds an on/off state and mirrors it in two optional objects; only SetOn, which taps use, raises
 * the event.
 */
#include "engine/ui/widgets/Toggle.h"

REGISTER(Toggle)

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  SetOnSilently(value);
  onValueChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
  isOn = value;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn);
}
