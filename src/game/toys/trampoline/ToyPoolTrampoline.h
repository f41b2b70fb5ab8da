/*
 * Declares a trampoline that floats, with the bouncing itself inherited unchanged.
 */
#pragma once

#include "game/toys/floats/Bobbing.h"
#include "game/toys/trampoline/ToyTrampoline.h"

class BeachPoolParticlesManager;

// A trampoline that bobs on the pool.
class ToyPoolTrampoline : public ToyTrampoline {
 public:
  void Init() override;

 private:
  void OnUpdate() override;

  // Passed to `bobbing` on each update, before the toy's own step.
  Ref<GameObject> pivot;
  Ref<BeachPoolParticlesManager> poolParticles;

  Bobbing bobbing;
  DESIGNER_FIELDS(ToyPoolTrampoline, ToyTrampoline, pivot, poolParticles)
};
