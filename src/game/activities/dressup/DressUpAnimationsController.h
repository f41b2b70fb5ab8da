#pragma once

#include "engine/scene/Component.h"
#include "game/activities/dressup/DressUpAnimationsData.h"

class AudioClip;
class SkeletonAnimation;

// Keeps the creature in front of the wardrobe moving: plain and special idles by turns, and a pose with a cheer for
// whatever it is given to wear. Neither a special idle nor a pose comes twice in a row while there is another.
class DressUpAnimationsController : public Component {
 public:
  static constexpr int TRACK_INDEX = 0;

  void StartPlayIdles();
  // Half of the time a boy's or a girl's cloth gets a neutral pose.
  void PlayClothAnimation(ClothStyleType style);
  void CancelDelayedSound() { delayedSound.Stop(); }
  const AnimationRef& ByeAnimation() const { return animationsData->byeAnimation; }

  void OnLoaded() override;

 private:
  const AnimationRef& GetRandomIdleAnimation();
  size_t FindWeightedAnimation() const;
  void QueueNewIdle();
  Routine WaitAndPlay(float delay);

  Asset<DressUpAnimationsData> animationsData;
  Ref<SkeletonAnimation> animal;
  std::vector<Asset<AudioClip>> approveSounds;

  size_t lastWeightedIdle = 0;
  bool isLastAnimationFill = false;
  RoutineHandle delayedSound;
  AnimationRef lastTapAnim;
  DESIGNER_FIELDS(DressUpAnimationsController, Component, animationsData, animal, approveSounds)
};
