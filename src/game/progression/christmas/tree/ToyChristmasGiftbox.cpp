/*
 * Passes each touch on to the listeners of OnGiftBoxClick.
 */
#include "game/progression/christmas/tree/ToyChristmasGiftbox.h"

REGISTER(ToyChristmasGiftbox)

void ToyChristmasGiftbox::OnTouch(const SharedTouch& /*touch*/) { OnGiftBoxClick.Raise(); }
