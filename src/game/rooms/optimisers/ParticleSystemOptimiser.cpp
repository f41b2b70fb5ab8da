/*
 * Stops or starts the particles by the base's view check.
 */
#include "game/rooms/optimisers/ParticleSystemOptimiser.h"

#include "engine/effects/ParticleSystem.h"

REGISTER(ParticleSystemOptimiser)

void ParticleSystemOptimiser::OnUpdate() {
  // Refreshes what InCameraView answers below.
  GameObjectOptimiserBase::OnUpdate();
  if (!InCameraView()) {
    particles->Stop();
  } else if (!particles->IsPlaying()) {
    particles->Play();
  }
}
