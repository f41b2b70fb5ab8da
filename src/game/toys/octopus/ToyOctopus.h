#pragma once

#include "engine/animation/Tween.h"
#include "game/creatures/animation/SpineAni.h"
#include "game/toys/framework/SpineToyBase.h"

// A creature bounces on its head. A touch makes the next bounce a special one, and the stay longer.
class ToyOctopus : public SpineToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  void BeginRemove() override;
  void TryForceRemove() override;

 private:
  void BeginEquip(AnimalBehaviour& obj) override;
  void UpdateInAir() override;
  void EndEquip() override;
  void EndRemove() override;

  Routine HandleIdleAnims();
  Routine BeginJumping(float delay);
  void JumpUp();
  void JumpDown();
  void PlaySpecialAnim();
  void StopJumping();
  void JumpOnAnim();
  void JumpOffAnim();
  void PlaySound();

  Ref<SkeletonAnimation> skeletonAnimation;
  AnimationRef idleAnim;
  AnimationRef jumpOnAnim;   // It is pressed flat...
  AnimationRef jumpOffAnim;  // ...and springs back.
  float jumpTarget = 0;      // The world height of a bounce's top.

  SpineAni animalJumpAnim;
  bool playSpecialAnim = false;
  bool jumpOnPlayed = false;
  RoutineHandle jumpStartRoutine;
  Tween bounce;
  SHOWN_STATE(playSpecialAnim, equipedTimer)
  DESIGNER_FIELDS(ToyOctopus, SpineToyBase, skeletonAnimation, idleAnim, jumpOnAnim, jumpOffAnim, jumpTarget)
};
