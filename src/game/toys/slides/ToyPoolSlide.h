#pragma once

#include "game/toys/floats/Bobbing.h"
#include "game/toys/slides/ToySlide.h"

// A slide that bobs on the pool, and ends with a leap into the water to its left.
class ToyPoolSlide : public ToySlide {
 public:
  void BeginRemove() override;

 private:
  void OnUpdate() override;

  Ref<GameObject> pivot;

  Bobbing bobbing;
  DESIGNER_FIELDS(ToyPoolSlide, ToySlide, pivot)
};
