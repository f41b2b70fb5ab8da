#pragma once

#include "engine/assets/Resources.h"
#include "game/core/input/Touchable.h"

class AudioClip;
class LerpScale;

// One drum, cymbal or key. It sounds at a touch, whether or not a creature is at the instrument.
class InstrumentNote : public Touchable {
 public:
  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& /*touch*/) override { Play(); }
  void Play();

 private:
  Asset<AudioClip> clipNote;
  Ref<LerpScale> lerpScale;
  DESIGNER_FIELDS(InstrumentNote, Touchable, clipNote, lerpScale)
};
