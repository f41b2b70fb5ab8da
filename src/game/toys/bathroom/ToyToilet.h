#pragma once

#include "engine/skeleton/AnimationRef.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/SpineToyBase.h"

// Its door closes on a creature, which reads or sings for a while. It stays Equipped until the creature has come out
// and sighed with relief.
class ToyToilet : public SpineToyBase {
 public:
  void Init() override;
  void BeginRemove() override;
  void TryForceRemove() override;
  bool AnimalCanBeRemovedManually() const override {
    return !IsSighing() && SpineToyBase::AnimalCanBeRemovedManually();
  }

 private:
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EquipedUpdate() override;
  void EndRemove() override;

  void PlayEquipAnimations();
  void StartBusyAnims();
  void StopBeingBusy(float mixTime);
  void OpenDoor();
  void CloseDoor();
  void DelayedEndRemove();
  bool IsSighing() const { return sigh.IsRunning(); }

  Ref<SkeletonAnimation> skeletonAnimation;
  AnimationRef doorOpenAnim;
  AnimationRef doorCloseAnim;
  AnimationRef openIdleAnim;
  AnimationRef closedIdleAnim;
  AnimationRef singingAnim;
  AnimationRef readingAnim;

  bool isOpen = false;
  bool read = false;  // Or else it sings.
  SoundLoop usingSource;
  SoundLoop readingSource;
  RoutineHandle sigh;
  SHOWN_STATE(isOpen, read, IsSighing())
  DESIGNER_FIELDS(ToyToilet, SpineToyBase, skeletonAnimation, doorOpenAnim, doorCloseAnim, openIdleAnim, closedIdleAnim,
                  singingAnim, readingAnim)
};
