#pragma once

#include <string>

#include "game/core/audio/SoundController.h"

// Plays from a table that a creature or a mini-game keeps for itself. True means that the table has the kind: the
// source is still empty when the SoundController refused the sound.
namespace SoundListDataExtensions {

namespace Detail {

// `clips` is null for a kind that the table lacks.
bool TryPlay(const AudioClips* clips, const std::string& kind, Ref<AudioSource>& source, const SoundSettings& settings);

}  // namespace Detail

template <class List>
bool TryPlaySound(const Asset<List>& list, typename List::Kind sound, Ref<AudioSource>& source,
                  const SoundSettings& settings = {}) {
  return Detail::TryPlay(FindClips(list->SoundMap(), sound), EnumName(sound), source, settings);
}

template <class List>
bool TryPlaySound(const Asset<List>& list, typename List::Kind sound, const SoundSettings& settings = {}) {
  Ref<AudioSource> unused;
  return TryPlaySound(list, sound, unused, settings);
}

template <class List>
bool TryPlaySpatialSound(const Asset<List>& list, typename List::Kind sound, Ref<AudioSource>& source, float posX,
                         SoundSettings settings = {}) {
  settings.isSpatial = true;
  settings.positionX = posX;
  return TryPlaySound(list, sound, source, settings);
}

}  // namespace SoundListDataExtensions
