/*
 * Walks the hierarchy depth first, an object's own tints before those below, but lets one that
 * fades its children stand alone for its branch.
 */
#include "engine/animation/Tints.h"

std::vector<Ref<Tintable>> TintsOf(const GameObject& object) {
  std::vector<Ref<Tintable>> tints = object.GetComponents<Tintable>();
  for (const Ref<Tintable>& tint : tints) {
    if (tint->FadesChildren()) return {tint};
  }
  for (const Ref<GameObject>& child : object.Children()) {
    const std::vector<Ref<Tintable>> below = TintsOf(*child);
    tints.insert(tints.end(), below.begin(), below.end());
  }
  return tints;
}
