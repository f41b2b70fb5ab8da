/*
 * Sets a dark overlay against the glow objects at each touch start. It keeps no flag: the first
 * glow object tells whether the lamp is lit, and an empty list counts as off.
 */
#include "game/catroom/toys/Lamp.h"

#include "game/core/audio/SoundController.h"
#include "game/core/input/TouchableEvent.h"

REGISTER(Lamp)

bool Lamp::IsOn() const { return !glow.empty() && glow.front()->IsActiveInHierarchy(); }

void Lamp::OnEnable() {
  touchableEvent->TouchStartEvent.Add(this, &Lamp::Toggle);
  darkOverlay->SetActive(false);
}

void Lamp::OnDisable() {
  if (touchableEvent) touchableEvent->TouchStartEvent.Remove(this);
}

void Lamp::Toggle() {
  SoundController::Instance().PlayUISound(UISounds::ButtonExit, {.volume = TOGGLE_VOLUME, .customPitch = TOGGLE_PITCH});
  // Read before the switching, which changes what IsOn returns.
  const bool on = IsOn();
  darkOverlay->SetActive(on);
  for (const Ref<GameObject>& light : glow) light->SetActive(!on);
}
