#pragma once

#include "engine/base/maths/Color.h"
#include "game/core/visuals/ParticlesController.h"

// The splash of an ingredient landing on the stack: two fountains, one to each side of the landing point, in drops
// of the ingredient's two colours and every shade between.
class IngredientSplashParticlesController : public ParticlesController {
 public:
  // The left fountain goes to (-offset.x, offset.y), the right one to (offset.x, offset.y, offset.z).
  void Play(Vec3 offset, Color color1, Color color2);

 protected:
  void OnLoaded() override;

 private:
  int leftParticleIndex = 0;
  int rightParticleIndex = 1;
  DESIGNER_FIELDS(IngredientSplashParticlesController, ParticlesController, leftParticleIndex, rightParticleIndex)
};
