#pragma once

#include "game/rooms/optimisers/GameObjectOptimiserBase.h"

class ParticleSystem;

// Plays a particle system only while it is in or near the view.
class ParticleSystemOptimiser : public GameObjectOptimiserBase {
 public:
  void OnUpdate() override;

 private:
  Ref<ParticleSystem> particles;
  DESIGNER_FIELDS(ParticleSystemOptimiser, GameObjectOptimiserBase, particles)
};
