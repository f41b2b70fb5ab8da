/*
 * Registers the six tables, which add no behaviour to their base template.
 */
#include "game/core/audio/lists/SoundLists.h"

REGISTER(AnimalSoundListData)
REGISTER(InteractionSoundListData)
REGISTER(MainRoomSoundListData)
REGISTER(SecondRoomSoundListData)
REGISTER(MinigameSoundListData)
REGISTER(UISoundListData)
