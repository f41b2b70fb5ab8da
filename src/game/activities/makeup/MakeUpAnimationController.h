#pragma once

#include "engine/scene/Component.h"
#include "game/activities/makeup/MakeUpAnimationsData.h"
#include "game/creatures/animation/SpineAni.h"

class SkeletonAnimation;

// The creature's motions and voice at the mirror.
class MakeUpAnimationController : public Component {
 public:
  const MakeUpAnimationsData& AnimationsData() const { return *animationsData; }

  // Behind whatever plays now: one idle after another, each different from the last, until something replaces them.
  void PlayIdleAnimation();
  // It holds still and offers that side, until the emotion track is cleared.
  void PlayMakeUpAnimation(MakeUpType type, FaceDirection faceDirection);
  void PlayInspectAnimation(MakeUpType makeUpType);
  void PlayWipeAnimation(bool useFadeAnim);
  void ClearTrack(AnimationTrack track);

  // Takes the place of a sound that is still waiting.
  void PlayAnimSound(MakeUpAnimalSounds animSound, float soundDelay);
  void CancelAnimDelayedSounds() { delayRoutine.Stop(); }

 private:
  void QueueIdle(int index);
  void PlayNextRandomIdleAnimation();
  Routine WaitAndPlayAnimSound(Asset<AudioClip> clip, float delay);

  Asset<MakeUpAnimationsData> animationsData;
  Ref<SkeletonAnimation> animal;

  int currentIdleAnim = 0;  // The one that was queued last.
  RoutineHandle delayRoutine;
  DESIGNER_FIELDS(MakeUpAnimationController, Component, animationsData, animal)
};
