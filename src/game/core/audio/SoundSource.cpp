#include "game/core/audio/SoundSource.h"

#include "engine/animation/Tween.h"

REGISTER(SoundSource)

void SoundSource::Recycle() {
  // A fade that was left running would silence and stop the next sound that gets this source.
  Tween::CancelAll(source);
  source->Clear();
  initialVolume = 0;
  Object().SetActive(false);
}

void SoundSource::Discard() {
  isBeingDestroyed = true;
  Object().Destroy();
}
