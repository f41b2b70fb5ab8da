/*
 * Registers the sound list type of the swipe game.
 */
#include "game/minigames/swipe/SwipeGameSounds.h"

REGISTER(SwipeGameSoundListData)
