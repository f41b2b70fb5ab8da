/*
 * Adds floating to the trampoline: each update bobs the pivot, then runs the toy's own step.
 */
#include "game/toys/trampoline/ToyPoolTrampoline.h"
#include "game/toys/pool/BeachPoolParticlesManager.h"

REGISTER(ToyPoolTrampoline)

void ToyPoolTrampoline::Init() {
  ToyTrampoline::Init();
  poolParticles->UpdateParticles(true);
}

void ToyPoolTrampoline::OnUpdate() {
  bobbing.PlayIdleFloatingAnimation(*pivot);
  UpdateToy();
}
