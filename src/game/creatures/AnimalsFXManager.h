#pragma once

#include <set>
#include <vector>

#include "engine/scene/building/Template.h"
#include "game/creatures/AnimalTypes.h"

// Some kinds trail sparks, snow or bubbles wherever they are. A scene that shows creatures has one of these: the
// template creatures/effects/KindEffects.
class AnimalsFXManager : public Component {
 public:
  struct AnimalFX {
    AnimalTypes type = AnimalTypes::None;
    AssetPath<Template> effect;
    RECORD_FIELDS(type, effect)
  };

  // Hangs the kind's effect on a figure whose origin is at its feet, and gives it. Empty for a kind that has none, or
  // carries it already.
  Ref<GameObject> AddAnimalFX(AnimalTypes kind, GameObject& parent);
  // Only forgets: the effect goes with its parent.
  void RemoveAnimalFX(AnimalTypes kind) { carriers.erase(kind); }
  // Where an effect belongs on an egg or a newborn, which are lower than an adult.
  Vec3 NewbornFXOffset() const { return newbornFXOffset; }

 private:
  std::vector<AnimalFX> animalEffects;
  Vec3 newbornFXOffset{0, -0.5f, 0};

  std::set<AnimalTypes> carriers;
  DESIGNER_FIELDS(AnimalsFXManager, Component, animalEffects, newbornFXOffset)
};
