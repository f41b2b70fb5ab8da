/*
 * Raises onClick only while the button is enabled and interactable.
 */
#include "engine/ui/widgets/Button.h"

REGISTER(Button)

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}
