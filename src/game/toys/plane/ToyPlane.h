#pragma once

#include <string>

#include "engine/skeleton/AnimationRef.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/SpineToyBase.h"

class ParticleSystem;

// Takes off with a creature that is dropped into it. One that climbed in by itself waits for a touch.
class ToyPlane : public SpineToyBase {
 public:
  void OnTouch(const SharedTouch& touch) override;
  void TryForceRemove() override { EndRemove(); }

 protected:
  void OnLateUpdate() override;
  void EndEquip() override;
  void EndRemove() override;
  void BeginToyAnimation() override;
  void StopToyAnimation() override;

 private:
  Ref<SkeletonAnimation> skeletonAnimation;
  AnimationRef spinePlaneIdle;
  AnimationRef spinePlaneEquiped;
  std::string planeEquiped;  // The animator's state that flies it, and has it down again by `timeInToyDragged`.
  float timeInToySelf = 5;
  float timeInToyDragged = 10;
  Ref<ParticleSystem> fxNote1;
  Ref<ParticleSystem> fxNote2;

  SoundLoop motor;
  DESIGNER_FIELDS(ToyPlane, SpineToyBase, skeletonAnimation, spinePlaneIdle, spinePlaneEquiped, planeEquiped,
                  timeInToySelf, timeInToyDragged, fxNote1, fxNote2)
};
