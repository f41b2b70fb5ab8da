#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/creatures/AnimalTypes.h"

class Collider2D;
class ParticleSystem;

namespace MiniGames::Merge {

NAMED_ENUM(PlatformState, Empty, EggSpawned, AnimalSpawned, Destroyed, Blocked, CoinSpawned, PoweredUp)
NAMED_ENUM(PlatformColors, Pink, Purple, Blue)
// What raised a creature's kind: a hatch or a merge, or a power-up.
NAMED_ENUM(PowerUpTypes, None, Basic)

// A little burst that every thing on the board plays.
class MergeObjectParticles : public Component {
 public:
  // Unforced, a system that is still playing goes on as it is.
  void PlayParticles(bool forced);

 private:
  std::vector<Ref<ParticleSystem>> particlesSystems;
  DESIGNER_FIELDS(MergeObjectParticles, Component, particlesSystems)
};

// What can be tapped on a cloud.
class PlatformObjectBase : public Component, public PointerClickHandler {
 public:
  Ref<Collider2D> Collider() const { return capsuleCollider; }
  void PlayTapParticles();

 protected:
  Ref<Collider2D> capsuleCollider;
  OptionalRef<MergeObjectParticles> tapParticles;
  DESIGNER_FIELDS(PlatformObjectBase, Component, capsuleCollider, tapParticles)
};

// An egg or a creature: its kind, and its place in the merge order.
class PlatformAnimalBase : public PlatformObjectBase {
 public:
  AnimalTypes AnimalType() const { return animalType; }
  void SetAnimalType(AnimalTypes kind) { animalType = kind; }
  int MergeLevel() const { return mergeLevel; }
  void SetMergeLevel(int level) { mergeLevel = level; }
  void ResetMergeLevel() { mergeLevel = 0; }
  int IncreaseMergeLevel(int by) { return mergeLevel += by; }

 protected:
  AnimalTypes animalType = AnimalTypes::None;
  int mergeLevel = 0;
  DESIGNER_FIELDS(PlatformAnimalBase, PlatformObjectBase)
  SHOWN_STATE(animalType, mergeLevel)
};

}  // namespace MiniGames::Merge
