#include "game/toys/trampoline/ToyPoolTrampoline.h"

REGISTER(ToyPoolTrampoline)

void ToyPoolTrampoline::OnUpdate() {
  bobbing.PlayIdleFloatingAnimation(*pivot);
  ToyTrampoline::OnUpdate();
}
