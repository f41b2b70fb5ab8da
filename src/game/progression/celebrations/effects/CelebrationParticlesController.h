#pragma once

#include <vector>

#include "engine/effects/ParticleSettings.h"
#include "engine/scene/Component.h"

class AnimalBehaviour;
class ParticleSystem;
class ParticlesController;

// A party's confetti, and the puffs in which hats and masks come and go.
class CelebrationParticlesController : public Component {
 public:
  NAMED_MEMBER_ENUM(ParticleState, Running, Stopped)

  // Notes how the confetti is set up.
  void Initialize();
  // A gentle fall over that x.
  void PlayConfettiParticles(float xOffset);
  // A burst, and a fall that thickens until it is stopped or its systems are full. Nothing while stopped.
  void Intensify();
  void StopConfettiParticles();

  void PlayClothParticles(const AnimalBehaviour& animal, float yOffset);
  void PlayHatParticles(const AnimalBehaviour& animal);
  // Only while it shows a mask.
  void PlayMaskParticles(const AnimalBehaviour& animal);

  void OnLoaded() override;

 private:
  struct ParticleData {
    FloatRange initialSpeed;
    FloatRange startTime;
    float emissionRate;
  };

  // As multiples of what Initialize found.
  void SetParticleData(float speed, float lifetime, float rate);
  Routine IncreaseCofettiCount();

  std::vector<Ref<ParticleSystem>> confetti;
  Ref<ParticleSystem> intensifyConfetti;
  std::vector<Ref<ParticlesController>> hatParticles;  // A pool, which grows by copies of the first.
  Ref<GameObject> hatParticlesContainer;

  ParticleState currentState = ParticleState::Stopped;
  std::vector<ParticleData> particlesData;
  RoutineHandle thickening;
  SHOWN_STATE(currentState)
  DESIGNER_FIELDS(CelebrationParticlesController, Component, confetti, intensifyConfetti, hatParticles,
                  hatParticlesContainer)
};
