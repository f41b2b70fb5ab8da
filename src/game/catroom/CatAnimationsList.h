/*
 * Gives the cat's code one place to get its clips, tracks and random choices from. Init builds the
 * controller and fills the tracks and lists, so it must run before their getters are of use.
 */
#pragma once

#include <vector>

#include "game/catroom/CatAnimationsData.h"
#include "game/creatures/animation/AnimationListBase.h"

// The cat's animations, its three tracks, and the lists it picks from at random.
class CatAnimationsList : public AnimationListBase {
 public:
  using List = std::vector<CatSpineAni>;

  // Uses the skeleton set by the designer. The other Init takes one from the caller instead.
  Ref<SpineAnimationsController> Init() override { return Init(skeletonAnimation); }
  Ref<SpineAnimationsController> Init(Ref<SkeletonAnimation> skeleton);

  // Needs only the asset to be set, not Init.
  const CatAnimationsData& AnimationsData() const { return *animationsData; }

  // After Init.
  Ref<SpineTrack> MainTrack() const { return mainTrack; }
  Ref<SpineTrack> SecondaryTrack() const { return secondaryTrack; }
  Ref<SpineTrack> TertiaryTrack() const { return tertiaryTrack; }
  const List& ActionOnCollisionEmotions() const { return actionOnCollisionEmotions; }
  const List& SleepAnimations() const { return sleepAnimations; }
  const List& DanceAnimations() const { return danceAnimations; }

 private:
  Asset<CatAnimationsData> animationsData;
  OptionalRef<SkeletonAnimation> skeletonAnimation;
  Ref<SpineTrack> mainTrack;
  Ref<SpineTrack> secondaryTrack;
  Ref<SpineTrack> tertiaryTrack;
  // Empty until Init, so a pick before it has nothing to choose from.
  List actionOnCollisionEmotions;
  List sleepAnimations;
  List danceAnimations;
  DESIGNER_FIELDS(CatAnimationsList, AnimationListBase, animationsData, skeletonAnimation)
};
