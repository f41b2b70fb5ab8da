/*
 * Drives the confetti through a gentle and an intense stage, and plays puffs from a growing pool.
 * Initialize must come first, since each stage sets speed, lifetime and rate from the values noted
 * there. PlayConfettiParticles opens the way for Intensify, whose routine goes on raising the
 * rates until a stop or a new gentle start.
 */
#include "game/progression/celebrations/effects/CelebrationParticlesController.h"

#include <algorithm>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/building/Template.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(CelebrationParticlesController)

namespace {

constexpr float GENTLE_SPEED = 0.5f;
constexpr float GENTLE_LIFETIME = 1.9f;
constexpr float GENTLE_RATE = 0.5f;
constexpr float INTENSE_RATE = 2;
// For each frame; the second system gains twice as much, and so on.
constexpr float RATE_GAIN = 0.2f;

constexpr float HAT_HEIGHT = 2.1f;
constexpr float MASK_HEIGHT = 1.1f;

FloatRange Times(FloatRange range, float factor) { return {range.min * factor, range.max * factor}; }

void MoveToX(const Component& part, float x) {
  const Vec3 position = part.Object().Position();
  part.Object().SetPosition({x, position.y, position.z});
}

}  // namespace

void CelebrationParticlesController::OnLoaded() {
  // The first puff is the model for copies once the pool runs out.
  if (hatParticles.empty()) throw BadContent("'hatParticles' needs a puff");
}

void CelebrationParticlesController::Initialize() {
  // A second call starts the notes afresh, so that they still match the confetti by index.
  particlesData.clear();
  for (const Ref<ParticleSystem>& system : confetti)
    particlesData.push_back({system->speed, system->lifetime, system->rate});
}

void CelebrationParticlesController::SetParticleData(float speed, float lifetime, float rate) {
  for (size_t i = 0; i < confetti.size(); ++i) {
    // Scaling the noted values, not the current ones, keeps changes from piling up: a noted rate
    // of 10 becomes 5 when gentle and 20 when intense. Without Initialize, at() throws here.
    const ParticleData& data = particlesData.at(i);
    confetti[i]->speed = Times(data.initialSpeed, speed);
    confetti[i]->lifetime = Times(data.startTime, lifetime);
    confetti[i]->rate = data.emissionRate * rate;
  }
}

void CelebrationParticlesController::PlayConfettiParticles(float xOffset) {
  // A routine left over from the last party would go on raising the rates that are reset next.
  thickening.Stop();
  SetParticleData(GENTLE_SPEED, GENTLE_LIFETIME, GENTLE_RATE);
  for (const Ref<ParticleSystem>& system : confetti) {
    system->Object().SetActive(true);
    MoveToX(*system, xOffset);
    system->Play();
  }
  // The burst is only put in place here; Intensify plays it.
  MoveToX(*intensifyConfetti, xOffset);
  currentState = ParticleState::Running;
}

void CelebrationParticlesController::Intensify() {
  if (currentState != ParticleState::Running) return;
  SetParticleData(1, 1, INTENSE_RATE);
  // A second call must not leave two routines adding to the same rates.
  thickening.Stop();
  thickening = StartRoutine(IncreaseCofettiCount());
  intensifyConfetti->Object().SetActive(true);
  intensifyConfetti->Play();
}

Routine CelebrationParticlesController::IncreaseCofettiCount() {
  for (;;) {
    co_await NextFrame();
    float gain = 0;
    // The gain grows before it is added, so three systems get 0.2, 0.4 and 0.6 in a frame. At 60
    // frames a second the first gains 12 each second.
    for (const Ref<ParticleSystem>& system : confetti) system->rate += gain += RATE_GAIN;
  }
}

void CelebrationParticlesController::StopConfettiParticles() {
  thickening.Stop();
  for (const Ref<ParticleSystem>& system : confetti) system->Stop();
  intensifyConfetti->Stop();
  // Intensify now does nothing until the confetti is played again.
  currentState = ParticleState::Stopped;
}

void CelebrationParticlesController::PlayClothParticles(const AnimalBehaviour& animal, float yOffset) {
  // A puff is free while its object is switched off. When all are busy a copy joins the pool, so a
  // puff still playing is not cut short.
  const auto idle = std::ranges::find_if(hatParticles, [](const auto& puff) { return !puff->Object().IsActiveSelf(); });
  const Ref<ParticlesController> puff = idle != hatParticles.end()
                                            ? *idle
                                            : hatParticles.emplace_back(Instantiate<ParticlesController>(
                                                  hatParticles.front()->Object(), {.parent = hatParticlesContainer}));
  puff->Object().SetPosition(animal.Object().Position() + Math::UP * yOffset);
  puff->Play();
}

void CelebrationParticlesController::PlayHatParticles(const AnimalBehaviour& animal) {
  PlayClothParticles(animal, HAT_HEIGHT);
}

void CelebrationParticlesController::PlayMaskParticles(const AnimalBehaviour& animal) {
  // The mask is tested at the moment of the call, so a mask already switched off gives no puff.
  if (animal.mask->IsActiveSelf()) PlayClothParticles(animal, MASK_HEIGHT);
}
