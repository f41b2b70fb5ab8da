/*
 * Prepares the cat's animation controller, then takes the tracks and the lists for random picks
 * from it and from the resource.
 */
#include "game/catroom/CatAnimationsList.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(CatAnimationsData)
REGISTER(CatAnimationsList)

Ref<SpineAnimationsController> CatAnimationsList::Init(Ref<SkeletonAnimation> skeleton) {
  const Ref<SpineAnimationsController> controller = CreateActions(skeleton);
  // The enum's value is the track's index, so the two must stay in step.
  mainTrack = controller->GetTrackByIndex(static_cast<int>(CatAnimTrack::Main));
  secondaryTrack = controller->GetTrackByIndex(static_cast<int>(CatAnimTrack::Secondary));
  tertiaryTrack = controller->GetTrackByIndex(static_cast<int>(CatAnimTrack::Tertiary));
  const CatAnimationsData& all = *animationsData;
  actionOnCollisionEmotions = {all.interactionDance, all.interactionFawn, all.interactionTalk};
  // The clips are copied. Sleep03 is left out, so no pick from here gives it.
  sleepAnimations = {all.sleep01, all.sleep02, all.sleep04};
  danceAnimations = {all.interactionDance, all.interactionWormDance, all.interactionJump};
  return controller;
}
