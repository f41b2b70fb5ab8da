#pragma once

#include "game/toys/floats/Bobbing.h"
#include "game/toys/trampoline/ToyTrampoline.h"

// A trampoline that bobs on the pool.
class ToyPoolTrampoline : public ToyTrampoline {
 private:
  void OnUpdate() override;

  Ref<GameObject> pivot;

  Bobbing bobbing;
  DESIGNER_FIELDS(ToyPoolTrampoline, ToyTrampoline, pivot)
};
