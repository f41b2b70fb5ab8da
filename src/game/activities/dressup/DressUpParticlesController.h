#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/activities/ClothType.h"

class ParticlesController;

// Sparkles on the part of the body where something is put on or taken off.
class DressUpParticlesController : public Component {
 public:
  // A type that is not listed has none.
  void PlayClothParticles(ClothType type);

 private:
  OrderedMap<ClothType, Ref<ParticlesController>> controllers;
  DESIGNER_FIELDS(DressUpParticlesController, Component, controllers)
};
