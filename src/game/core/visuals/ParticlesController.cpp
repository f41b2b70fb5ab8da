/*
 * Treats the listed systems as one, and keeps in `duration` the time left until the object is
 * switched off. Play raises that time and OnUpdate runs it down.
 */
#include "game/core/visuals/ParticlesController.h"

#include <algorithm>

#include "engine/effects/ParticleSystem.h"

REGISTER(ParticlesController)

void ParticlesController::OnLoaded() {
  if (particles.empty()) particles = Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void ParticlesController::Play() {
  Object().SetActive(true);
  for (const Ref<ParticleSystem>& system : particles) {
    system->Play();
    // Never shortens the time left: with 1 second remaining, a system of 3 seconds sets it to 3.
    duration = std::max(duration, system->duration);
  }
}

void ParticlesController::Stop() {
  for (const Ref<ParticleSystem>& system : particles) system->Stop();
}

bool ParticlesController::IsAnyPlaying() const { return std::ranges::any_of(particles, &ParticleSystem::IsPlaying); }

int ParticlesController::GetParticlesCount() const {
  int count = 0;
  for (const Ref<ParticleSystem>& system : particles) count += system->ParticleCount();
  return count;
}

void ParticlesController::OnUpdate() {
  // Without the switching off, `duration` is not counted down either.
  if (!disableOnComplete) return;
  duration -= Time::Delta();
  if (duration <= 0) Object().SetActive(false);
}
