/*
 * Registers the popup class, whose behaviour sits inline in its header.
 */
#include "game/minigames/list/GamesPopup.h"

REGISTER(GamesPopup)
