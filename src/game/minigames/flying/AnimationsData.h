#pragma once

#include <vector>

#include "engine/base/maths/Random.h"
#include "game/creatures/animation/SpineAni.h"

// How a creature under a propeller hat shows its joy.
class AnimationsData : public Resource {
 public:
  const SpineAni& Collect() const { return Random::Pick(collect); }

  void OnLoaded() override;

  SpineAni powerUp;
  SpineAni speedUp;

 private:
  std::vector<SpineAni> collect;
  DESIGNER_FIELDS(AnimationsData, Resource, powerUp, speedUp, collect)
};
