/*
 * Registers the sound list; the sound names stand in the header.
 */
#include "game/catroom/CatRoomSounds.h"

REGISTER(CatRoomSoundListData)
