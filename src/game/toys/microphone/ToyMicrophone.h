/*
 * Declares the singing toy, which overrides the stages of a visit in its base class and uses
 * BeginToyAnimation and StopToyAnimation as a pair to turn its effects on and off.
 */
#pragma once

#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/SpineToyBase.h"

class AnimationListMicrophone;
class ParticleSystem;

// A creature steps up to it and sings.
class ToyMicrophone : public SpineToyBase {
 public:
  void Init() override;
  void BeginRemove() override;
  void TryForceRemove() override;

 protected:
  void EndEquip() override;
  void BeginToyAnimation() override;
  void StopToyAnimation() override;

 private:
  Ref<ParticleSystem> particles;
  Ref<AnimationListMicrophone> animList;

  SoundLoop singingSource;
  DESIGNER_FIELDS(ToyMicrophone, SpineToyBase, particles, animList)
};
