/*
 * Draws a clip by chance, testing for an empty list first.
 */
#include "game/core/audio/lists/SoundListData.h"

#include "engine/base/maths/Random.h"

Asset<AudioClip> PickClip(const AudioClips& clips) { return clips.empty() ? nullptr : Random::Pick(clips); }
