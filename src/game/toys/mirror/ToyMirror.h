#pragma once

#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "game/toys/framework/SpineToyBase.h"

// The way to the make-up screen. Its lights blink until a creature sits down before it; only the change of scene ends
// that visit.
class ToyMirror : public SpineToyBase {
 public:
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  void BeginRemove() override {}

 protected:
  void OnDisable() override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void JumpEnded() override;
  void EndEquip() override;

 private:
  enum MirrorTrackType { Normal, Sit, Lights };

  Routine PlayToyIdles();

  Ref<SkeletonAnimation> skeletonAnimation;
  std::vector<AnimationRef> idleAnimations;
  AnimationRef sitAnimation;
  AnimationRef sitIdleAnimation;
  std::vector<AnimationRef> lightsSitAnimation;
  AnimationRef lightsOffAnimation;
  std::vector<AnimationRef> lightsBlinkAnimations;  // Each is played twice in one idle.

  RoutineHandle idleAnimationRoutine;
  DESIGNER_FIELDS(ToyMirror, SpineToyBase, skeletonAnimation, idleAnimations, sitAnimation, sitIdleAnimation,
                  lightsSitAnimation, lightsOffAnimation, lightsBlinkAnimations)
};
