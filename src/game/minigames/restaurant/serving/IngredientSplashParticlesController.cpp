/*
 * Places two fountains as mirror images about the landing point, colours the particle systems and
 * then starts them through the base class.
 */
#include "game/minigames/restaurant/serving/IngredientSplashParticlesController.h"

#include "engine/effects/ParticleSystem.h"

REGISTER(IngredientSplashParticlesController)

void IngredientSplashParticlesController::OnLoaded() {
  ParticlesController::OnLoaded();
  const int count = static_cast<int>(Particles().size());
  // Play uses both indexes unchecked, so a wrong one is refused at load.
  if (leftParticleIndex < 0 || leftParticleIndex >= count || rightParticleIndex < 0 || rightParticleIndex >= count) {
    throw BadContent("the splash's left and right fountains must be among its particle systems");
  }
}

void IngredientSplashParticlesController::Play(Vec3 offset, Color color1, Color color2) {
  const auto& systems = Particles();
  // Place and colour are set before the base class's Play, so the splash starts with them.
  systems[leftParticleIndex]->Object().SetLocalPosition({-offset.x, offset.y, 0});
  systems[rightParticleIndex]->Object().SetLocalPosition(offset);
  for (const Ref<ParticleSystem>& system : systems) {
    system->color = Gradient(color1, color2);  // each drop takes a random point between the two
    system->colors.clear();
  }
  ParticlesController::Play();
}
