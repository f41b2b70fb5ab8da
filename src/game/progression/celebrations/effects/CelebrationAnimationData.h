#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/creatures/animation/SpineAni.h"
#include "game/progression/celebrations/CelebrationTypes.h"
#include "game/progression/celebrations/effects/CelebrationSounds.h"

// One dance. It has both a start and an end part, or neither.
struct CelebrationAnimation {
  AnimationRef animation;
  float probabilityCof = 1;  // Its weight among the others of its list.
  CelebrationSounds soundType = CelebrationSounds::None;
  OptionalAnimationRef startAnimation;
  OptionalAnimationRef endAnimation;
  RECORD_FIELDS(animation, probabilityCof, soundType, startAnimation, endAnimation)

  bool HasStartEnd() const { return startAnimation || endAnimation; }
};

// Dances to draw from, each as often as its weight says.
class CelebrationWeightedAnimations {
 public:
  explicit CelebrationWeightedAnimations(const std::vector<CelebrationAnimation>& animations);

  float TotalAnimationsWeight() const { return totalAnimationsWeight; }
  const CelebrationAnimation& GetRandomAnimation() const;
  // For a point from 0 to the total weight.
  const CelebrationAnimation& AnimationAt(float weight) const;

 private:
  // Each with the weight of all before it.
  std::vector<std::pair<float, CelebrationAnimation>> celebrationTypeAnimations;
  float totalAnimationsWeight = 0;
};

// The dances of each kind of party.
class CelebrationAnimationData : public Resource {
 public:
  using Table = std::map<CelebrationTypes, CelebrationWeightedAnimations>;

  const Table& CelebrationAnimations() const { return birthdayTypeAnimations; }

  void OnLoaded() override { InitializeAnimationWeights(); }

 private:
  struct CelebrationTypeAnimations {
    CelebrationTypes type = CelebrationTypes::BirthdayParty;
    std::vector<CelebrationAnimation> partyAnimations;
    RECORD_FIELDS(type, partyAnimations)
  };

  void InitializeAnimationWeights();

  std::vector<CelebrationTypeAnimations> birthdayAnimations;
  Table birthdayTypeAnimations;
  DESIGNER_FIELDS(CelebrationAnimationData, Resource, birthdayAnimations)
};
