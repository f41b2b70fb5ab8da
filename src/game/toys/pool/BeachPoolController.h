#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/creatures/adult/AnimalState.h"

class AnimalBehaviour;
class MeshRenderer;
class ParticleSystem;
class Sprite;
class Template;

// The beach's pool. It makes a swimmer of every free creature that comes over its water, and lets it go again when it
// leaves, is picked up or gets into a toy. docs/pool.md tells how the water is drawn.
class BeachPoolController : public Component {
 public:
  // Of swimmers and pool toys.
  static Layer GetBeachLayerMask();
  static bool IsAnimalBusy(AnimalState state) { return state == AnimalState::InToy || state == AnimalState::Dragging; }

  void Init();
  void Unload();

  bool IsAnimalWithinPoolBounds(Vec3 animalPosition) const;
  // Shows no spray while all the splashes are in use.
  void SpawnWaterSplashParticles(Vec3 animalPosition);
  void SpawnSteamParticles(GameObject& parent) const;

 private:
  Routine UpdatePool();
  void Watch(AnimalBehaviour& animal);

  std::vector<Ref<GameObject>> poolBalls;
  Asset<Template> steamParticles;
  Asset<Template> waterImpactFX;  // Switches itself off when it is over.
  Ref<MeshRenderer> waterRenderer;
  AssetPath<Sprite> waterTextureLoadPath;

  std::vector<Ref<AnimalBehaviour>> animalsInPool;
  std::vector<Ref<ParticleSystem>> pooledWaterSplashParticles;
  Asset<Sprite> waterRipples;
  RoutineHandle updatePoolRoutine;
  SHOWN_STATE(animalsInPool, pooledWaterSplashParticles)
  DESIGNER_FIELDS(BeachPoolController, Component, poolBalls, steamParticles, waterImpactFX, waterRenderer,
                  waterTextureLoadPath)
};
