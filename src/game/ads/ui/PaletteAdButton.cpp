/*
 * Raises OnAdButtonClick for each click on its button while the component is enabled.
 */
#include "game/ads/ui/PaletteAdButton.h"

#include "engine/ui/widgets/Button.h"

REGISTER(PaletteAdButton)

void PaletteAdButton::OnEnable() {
  button->onClick.Add(this, [this] { OnAdButtonClick.Raise(); });
}

void PaletteAdButton::OnDisable() {
  if (button) button->onClick.Remove(this);
}
