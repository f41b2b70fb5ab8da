#pragma once

#include "game/toys/floats/Bobbing.h"
#include "game/toys/slides/ToySlide.h"

class BeachPoolParticlesManager;

// A slide that bobs on the pool, and ends with a leap into the water to its left.
class ToyPoolSlide : public ToySlide {
 public:
  void Init() override;
  void BeginRemove() override;

 private:
  void OnUpdate() override;

  Ref<GameObject> pivot;
  Ref<BeachPoolParticlesManager> poolParticles;

  Bobbing bobbing;
  DESIGNER_FIELDS(ToyPoolSlide, ToySlide, pivot, poolParticles)
};
