/*
 * Plays the particles listed for a type of clothing, and does nothing when there are none.
 */
#include "game/activities/dressup/DressUpParticlesController.h"

#include "game/core/visuals/ParticlesController.h"

REGISTER(DressUpParticlesController)

void DressUpParticlesController::PlayClothParticles(ClothType type) {
  if (const Ref<ParticlesController> particles = controllers.GetOr(type)) particles->Play();
}
