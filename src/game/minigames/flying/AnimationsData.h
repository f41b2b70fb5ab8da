#pragma once

#include <vector>

#include "engine/base/maths/Random.h"
#include "game/creatures/animation/SpineAni.h"

// How a creature under a propeller hat flies and shows its joy, in the flying game and in the rooms.
class AnimationsData : public Resource {
 public:
  const SpineAni& Collect() const { return Random::Pick(collectAnimations); }
  const std::vector<SpineAni>& CollectAnimations() const { return collectAnimations; }
  bool IsCollectAnimation(const SkeletonClip* clip) const;

  void OnLoaded() override;

  SpineAni idle;
  SpineAni powerUp;
  SpineAni hitObstacle;
  SpineAni speedUp;
  SpineAni hatSpin;  // For a track of its own, looping.

 private:
  std::vector<SpineAni> collectAnimations;
  DESIGNER_FIELDS(AnimationsData, Resource, idle, powerUp, hitObstacle, speedUp, hatSpin, collectAnimations)
};
