#pragma once

#include "game/core/audio/SoundController.h"

// Any kind of sound, by its enumeration.
template <class Kind>
Ref<AudioSource> PlaySoundOfKind(Kind kind, const SoundSettings& settings = {}) {
  SoundController& sounds = SoundController::Instance();
  if constexpr (std::is_same_v<Kind, AnimalSounds>) {
    return sounds.PlayAnimalSound(kind, settings);
  } else if constexpr (std::is_same_v<Kind, InteractionSounds>) {
    return sounds.PlayInteractionSound(kind, settings);
  } else if constexpr (std::is_same_v<Kind, MainRoomToysSounds>) {
    return sounds.PlayMainRoomToySound(kind, settings);
  } else if constexpr (std::is_same_v<Kind, SecondRoomToysSounds>) {
    return sounds.PlaySecondRoomToySound(kind, settings);
  } else if constexpr (std::is_same_v<Kind, MinigameSounds>) {
    return sounds.PlayMinigameSound(kind, settings);
  } else {
    return sounds.PlayUISound(kind, settings);
  }
}

// A sound that comes from where something stands: `PlaySoundAt(*this, AnimalSounds::AnimalDrop, {.volume = 2})`.
template <class Kind>
Ref<AudioSource> PlaySoundAt(const Component& place, Kind kind, SoundSettings settings = {}) {
  settings.isSpatial = true;
  settings.positionX = place.Object().Position().x;
  return PlaySoundOfKind(kind, settings);
}

// A member for a sound that goes on until it is stopped, started afresh, or its holder is destroyed.
class SoundLoop {
 public:
  SoundLoop() = default;
  SoundLoop(const SoundLoop&) = delete;
  SoundLoop& operator=(const SoundLoop&) = delete;
  ~SoundLoop() { Stop(); }

  template <class Kind>
  void Play(const Component& place, Kind kind, SoundSettings settings = {}) {
    Stop();
    settings.isLooping = true;
    source = PlaySoundAt(place, kind, settings);
  }
  void Stop(float fadeDuration = 0) {
    if (const Ref<SoundController> sounds = SoundController::Current(); sounds && source) {
      fadeDuration > 0 ? sounds->StopAudioSourceWithFade(source, fadeDuration) : sounds->StopAudioSource(source);
    }
    source = nullptr;
  }
  // For its pitch and volume. Empty while it is silent.
  Ref<AudioSource> Source() const { return source; }

 private:
  Ref<AudioSource> source;
};
