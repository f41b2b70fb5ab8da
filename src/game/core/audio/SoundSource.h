#pragma once

#include "engine/audio/AudioSource.h"

// One of the SoundController's pooled sources. It is idle while its object is switched off.
class SoundSource : public Component {
 public:
  AudioSource& Source() const { return *source; }
  // What the caller asked for, before the global fade.
  float InitialVolume() const { return initialVolume; }
  void SetInitialVolume(float volume) { initialVolume = volume; }
  bool IsBeingDestroyed() const { return isBeingDestroyed; }
  bool IsIdle() const { return !Object().IsActiveSelf() && !isBeingDestroyed; }

  void Recycle();
  void Discard();

 private:
  Ref<AudioSource> source;
  float initialVolume = 0;
  bool isBeingDestroyed = false;
  DESIGNER_FIELDS(SoundSource, Component, source)
};
