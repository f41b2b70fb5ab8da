#pragma once

#include <vector>

#include "game/activities/dressup/DressUpAnimationsData.h"
#include "game/creatures/animation/AnimalAnimationsData.h"
#include "game/creatures/animation/AnimationListBase.h"

// A creature's animations, its three tracks, and the lists from which it draws its reactions.
class AnimalAnimationsList : public AnimationListBase {
 public:
  using List = std::vector<SpineAni>;

  Ref<SpineAnimationsController> Init() override { return Init(skeletonAnimation); }
  Ref<SpineAnimationsController> Init(Ref<SkeletonAnimation> skeleton);

  const AnimalAnimationsData& AnimationsData() const { return *animationsData; }
  const DressUpAnimationsData& GetDressUpAnimationsData() const { return *dressUpAnimationsData; }

  // After Init.
  Ref<SpineTrack> TrackMovement() const { return TrackOf(AnimationTrack::Movement); }
  Ref<SpineTrack> TrackEmotion() const { return TrackOf(AnimationTrack::Emotion); }
  Ref<SpineTrack> TrackEat() const { return TrackOf(AnimationTrack::Eat); }

  List ActionClickEmotions() const;
  List ActionOnCollisionEmotions() const;
  List ActionCommunicationEmotions() const;
  List ScalesReactionEmotions() const;
  List WaitingAnimations() const;
  List DressUpAnimations() const;
  std::vector<AnimalDirectionalAnimationData> DirectionalSitEmotionAnims() const;
  List RegularSitEmotionAnims() const;
  List MushroomToyShowerAnimations() const;
  List FloatAnimations() const;
  List CatBathingAnimations() const;
  List DancingAnimations() const;

  // For a talk between two creatures: what the one says, and what the other answers.
  SpineAni GetAnimByRandom(Direction direction) const;
  SpineAni GetResponseAnimByRandom(Direction direction) const;

 private:
  Ref<SpineTrack> TrackOf(AnimationTrack track) const { return Actions()->GetTrackByIndex(static_cast<int>(track)); }

  Asset<AnimalAnimationsData> animationsData;
  Asset<DressUpAnimationsData> dressUpAnimationsData;
  OptionalRef<SkeletonAnimation> skeletonAnimation;  // not needed by those who pass Init their own
  DESIGNER_FIELDS(AnimalAnimationsList, AnimationListBase, animationsData, dressUpAnimationsData, skeletonAnimation)
};
