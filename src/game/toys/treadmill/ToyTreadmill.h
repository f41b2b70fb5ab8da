#pragma once

#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/SpineToyBase.h"

class AnimationListTreadmill;
class ParticleSystem;
class TrackEntry;

// Each touch makes it run faster, and one more at top speed throws the runner off. `clickCounter` is the speed: a
// creature that was dropped on it starts at 1, and one that walked on stands still until the first touch.
class ToyTreadmill : public SpineToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  // A runner gets off only between two strides, once its time is up.
  void BeginRemove() override;
  void TryForceRemove() override;

 protected:
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EquipedUpdate() override;
  void BeginToyAnimation() override;
  void StopToyAnimation() override;

 private:
  void WatchStrides(Ref<TrackEntry> run);
  void IncreaseSpeed();
  void SetSpeeds(float belt, float runner);
  void RemoveWithForce();
  void LeaveDizzy();

  Ref<AnimationListTreadmill> animList;
  Ref<ParticleSystem> smoke;

  bool canRemove = false;
  bool isThrowing = false;
  SoundLoop treadmillIdle;
  SoundLoop preLoop;
  DESIGNER_FIELDS(ToyTreadmill, SpineToyBase, animList, smoke)
};
