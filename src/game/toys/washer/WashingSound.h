#pragma once

#include "engine/scene/Component.h"
#include "game/core/audio/lists/SoundKinds.h"

class AudioSource;

// The washing machine's working noise: one loop at a time, each fading into the next.
class WashingSound {
 public:
  static constexpr int ANY_CLIP = -1;

  // The clip that is playing already just goes on.
  void Play(const Component& place, SecondRoomToysSounds sound, int index = ANY_CLIP);
  void Stop(float mixTime);

 private:
  Ref<AudioSource> activeTrack;
};
