#pragma once

#include "engine/scene/Component.h"
#include "game/activities/makeup/MakeUpSounds.h"
#include "game/core/audio/lists/SoundListData.h"

class AudioSource;
struct SoundSettings;

// The make-up screen's own sounds: one clip for each kind.
class MakeUpSoundController : public Component {
 public:
  using MakeUpSoundEntry = SoundBase<MakeUpSounds>;

  void PlayMakeUpSound(MakeUpSounds type, float volume, float delay);
  // The caller stops it. Empty if the sound was refused.
  Ref<AudioSource> PlayMakeUpLoopSound(MakeUpSounds type, float volume, float fadeInDuration);

  void OnLoaded() override;

 private:
  Ref<AudioSource> Play(MakeUpSounds type, const SoundSettings& settings) const;

  std::vector<MakeUpSoundEntry> makeUpSoundEntries;
  ClipsByKind<MakeUpSounds> makeUpSounds;
  DESIGNER_FIELDS(MakeUpSoundController, Component, makeUpSoundEntries)
};
