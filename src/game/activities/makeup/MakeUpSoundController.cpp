/*
 * Plays the make-up sounds through the shared SoundController, after checking at load that each
 * kind has a clip. Both public calls only choose settings and go through Play.
 */
#include "game/activities/makeup/MakeUpSoundController.h"

#include "game/core/audio/SoundController.h"

REGISTER(MakeUpSoundController)

void MakeUpSoundController::OnLoaded() {
  for (const MakeUpSoundEntry& entry : makeUpSoundEntries) {
    // Only the first clip of an entry is kept. An entry without clips is passed over, and a later
    // entry of the same kind replaces an earlier one.
    if (!entry.clips.empty()) makeUpSounds[entry.type] = {entry.clips.front()};
  }
  for (MakeUpSounds type : EnumValues<MakeUpSounds>()) {
    if (!makeUpSounds.contains(type)) throw BadContent("there is no clip for " + EnumName(type));
  }
}

void MakeUpSoundController::PlayMakeUpSound(MakeUpSounds type, float volume, float delay) {
  Play(type, {.volume = volume, .isSpatial = true, .delay = delay});
}

Ref<AudioSource> MakeUpSoundController::PlayMakeUpLoopSound(MakeUpSounds type, float volume, float fadeInDuration) {
  return Play(type, {.volume = volume, .fadeDuration = fadeInDuration, .isLooping = true});
}

Ref<AudioSource> MakeUpSoundController::Play(MakeUpSounds type, const SoundSettings& settings) const {
  return SoundController::Instance().PlayKind(FindClips(makeUpSounds, type), EnumName(type), settings);
}
