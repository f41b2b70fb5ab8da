/*
 * Raises the event on the nearest RoomUIManager above it; without one, nothing happens.
 */
#include "game/rooms/hud/TopControl.h"

#include "game/rooms/hud/RoomUIManager.h"

REGISTER(TopControl)

void TopControl::Tell() const {
  if (const Ref<RoomUIManager> controls = Object().GetComponentInParent<RoomUIManager>()) {
    controls->TopControlsChanged().Raise();
  }
}
