/*
 * Registers the merge game's sound table; its behaviour comes from SoundListData.
 */
#include "game/minigames/framework/MergeGameSounds.h"

REGISTER(MergeGameSoundListData)
