/*
 * Hands out at most one effect per kind until that kind is removed.
 */
#include "game/creatures/AnimalsFXManager.h"

#include <algorithm>

REGISTER(AnimalsFXManager)

Ref<GameObject> AnimalsFXManager::AddAnimalFX(AnimalTypes kind, GameObject& parent) {
  const auto found = std::ranges::find(animalEffects, kind, &AnimalFX::type);
  // The search comes first, so a kind without an effect is not noted as a carrier.
  if (found == animalEffects.end() || !carriers.insert(kind).second) return nullptr;
  return Instantiate(found->effect.Load(), {.parent = parent, .position = parent.Position()});
}
