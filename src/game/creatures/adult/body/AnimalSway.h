#pragma once

#include "engine/scene/Component.h"
#include "game/creatures/adult/AnimalState.h"

class AnimalBehaviour;
class ParticleSystem;

// Gives a creature's picture weight and feeling without touching its body: it dangles from the finger, stretches when
// it is picked up, squashes when it lands, and sends up hearts when it is fond or fed. It owns its object's local pose.
class AnimalSway : public Component {
 public:
  void OnLateUpdate() override;

 private:
  // A value that swings about its target before it settles.
  struct Spring {
    void Step(float target, float frequency, float damping);

    float value = 0;
    float speed = 0;
  };

  void OnStateChanged(AnimalState now);

  Ref<AnimalBehaviour> animal;
  Ref<ParticleSystem> hearts;
  float hangHeight = 1.3f;  // It swings about this point above its feet.
  float leanPerSpeed = 2.5f;
  float maxLean = 28;

  AnimalState lastState = AnimalState::None;
  float lastFallSpeed = 0;
  Spring lean;
  Spring stretch;
  DESIGNER_FIELDS(AnimalSway, Component, animal, hearts, hangHeight, leanPerSpeed, maxLean)
};
