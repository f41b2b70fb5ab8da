#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/audio/lists/SoundListData.h"
#include "game/progression/celebrations/effects/CelebrationSounds.h"

class AudioSource;

// The sounds of a party, each with its own volume and its own delay.
class CelebrationSoundsController : public Component {
 public:
  struct Manner {
    float delay = 0;          // Above 0 it replaces the sound's own.
    bool playRandom = false;  // Any of its clips, and not the first.
    bool loop = false;
  };

  // Empty when the sound is refused or not listed.
  Ref<AudioSource> PlaySound(CelebrationSounds type, float positionX, Manner manner) const;
  Ref<AudioSource> PlaySound(CelebrationSounds type, float positionX) const { return PlaySound(type, positionX, {}); }

  void OnLoaded() override;

 private:
  struct CelebrationSoundEntry : SoundBase<CelebrationSounds> {
    float volume = 1;
    float delay = 0;
    RECORD_FIELDS(type, clips, volume, delay)
  };

  std::vector<CelebrationSoundEntry> birthdaySounds;
  std::map<CelebrationSounds, CelebrationSoundEntry> soundEntries;
  DESIGNER_FIELDS(CelebrationSoundsController, Component, birthdaySounds)
};
