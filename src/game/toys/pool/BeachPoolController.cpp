/*
 * Finds swimmers by polling and keeps them in animalsInPool. Init prepares the ripple texture, a
 * stock of switched-off splashes and the bobbing balls, then starts UpdatePool, which passes each
 * living creature of the room to Watch about twenty times a second. Watch compares the creature's
 * place and state with the list, and calls OnBeachPoolEnter or OnBeachPoolExit only when they
 * disagree. Unload stops the routine and the tweens before it gives up the texture.
 */
#include "game/toys/pool/BeachPoolController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/building/Template.h"
#include "game/core/util/ResourcesManagementHelper.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/pool/WaterPool.h"

REGISTER(BeachPoolController)

namespace {

constexpr const char* BEACH_LAYER_TAG = "Beach";
constexpr float DELAY_SECONDS = 0.05f;
constexpr int WATER_SPLASH_POOL_SIZE = 4;

// From the controller to the pool's two ends, and how high above it a creature still flies.
constexpr float REACH_LEFT = 14.55f;
constexpr float REACH_RIGHT = 15.8f;
constexpr float HIGHEST_Y = 1.15f;

constexpr float BALL_LOW_Y = -0.145f;
constexpr float BALL_BOB_TIME = 1;
constexpr float BALL_STAGGER = 0.2f;
constexpr float STEAM_Z = -9;

constexpr float SPLASH_FORCE = 9;
constexpr float WAKE_FORCE_PER_SPEED = 0.25f;

// Without a current WaterPool the push is simply dropped.
void Stir(Vec3 place, float force) {
  if (const Ref<WaterPool> water = WaterPool::Current()) water->AddForceAt(place, force);
}

}  // namespace

Layer BeachPoolController::GetBeachLayerMask() { return Layer::Named(BEACH_LAYER_TAG); }

void BeachPoolController::Init() {
  waterRipples = waterTextureLoadPath.Load();
  waterRenderer->OwnMaterial().SetMainTexture(waterRipples->GetTexture());

  for (int i = 0; i < WATER_SPLASH_POOL_SIZE; ++i) {
    const Ref<ParticleSystem> splash = Instantiate<ParticleSystem>(waterImpactFX, {.parent = Object().Parent()});
    splash->Object().SetActive(false);
    pooledWaterSplashParticles.push_back(splash);
  }

  float delay = 0;
  for (const Ref<GameObject>& ball : poolBalls) {
    Tween::MoveLocalY(ball, BALL_LOW_Y, BALL_BOB_TIME).Ease(EaseType::easeInOutSine).Delay(delay).PingPong();
    // The balls start at 0, 0.2, 0.4 seconds and so on, which keeps them bobbing out of step.
    delay += BALL_STAGGER;
  }
  updatePoolRoutine = StartRoutine(UpdatePool());
}

void BeachPoolController::Unload() {
  updatePoolRoutine.Stop();
  for (const Ref<GameObject>& ball : poolBalls) Tween::CancelAll(ball);
  // The exchange empties the field, so the controller keeps no handle to the unloaded sprite.
  ResourcesManagementHelper::UnloadSprite(std::exchange(waterRipples, {}));
}

Routine BeachPoolController::UpdatePool() {
  while (RoomBase::Current()) {
    // Watch sees only creatures that the room still lists, so references that have gone empty must
    // be dropped here.
    std::erase_if(animalsInPool, [](const Ref<AnimalBehaviour>& swimmer) { return !swimmer; });
    for (const Ref<AnimalBehaviour>& animal : RoomBase::Instance().AnimalsManager().Animals()) {
      if (animal) Watch(*animal);
    }
    co_await Seconds(DELAY_SECONDS);
  }
}

void BeachPoolController::Watch(AnimalBehaviour& animal) {
  const Vec3 position = animal.Object().Position();
  // A creature that is dragged or in a toy counts as out of the pool even while it is over the
  // water.
  const bool belongsIn = IsAnimalWithinPoolBounds(position) && !IsAnimalBusy(animal.State());
  const auto listed = std::ranges::find(animalsInPool, Ref<AnimalBehaviour>(animal));
  if (listed == animalsInPool.end()) {
    if (!belongsIn) return;
    animalsInPool.emplace_back(animal);
    // The creature keeps this callback and may call it later, so it holds a reference and checks
    // that the controller still exists.
    animal.OnBeachPoolEnter(true, 0, [pool = Ref<BeachPoolController>(*this)](Vec3 place) {
      if (pool) pool->SpawnWaterSplashParticles(place);
    });
  } else if (!belongsIn) {
    // Erased before the call, so the list is already right when the creature reacts.
    animalsInPool.erase(listed);
    animal.OnBeachPoolExit();
  } else if (animal.isGrounded) {
    // Only a swimmer on the ground leaves a wake, in proportion to its speed: at speed 4 the force
    // is 1.
    Stir(position, animal.RigidBody().Speed() * WAKE_FORCE_PER_SPEED);
  }
}

// The x is taken relative to the controller, the y as it is in the world. With the controller at x
// 10, the pool reaches from -4.55 to 25.8, both ends excluded, while a y of exactly 1.15 still
// counts.
bool BeachPoolController::IsAnimalWithinPoolBounds(Vec3 animalPosition) const {
  const float offset = animalPosition.x - Object().Position().x;
  return offset > -REACH_LEFT && offset < REACH_RIGHT && animalPosition.y <= HIGHEST_Y;
}

void BeachPoolController::SpawnWaterSplashParticles(Vec3 animalPosition) {
  // Comes before the search, so the water moves even when no splash is free.
  Stir(RoomBase::FloorPoint(animalPosition.x, animalPosition.z), SPLASH_FORCE);
  for (const Ref<ParticleSystem>& splash : pooledWaterSplashParticles) {
    if (splash->Object().IsActiveInHierarchy()) continue;
    // Placed before it is switched on, so that it does not start at its previous spot.
    splash->Object().SetPosition(RoomBase::FloorPoint(animalPosition.x, animalPosition.z - 1));
    splash->Object().SetActive(true);
    return;
  }
}

void BeachPoolController::SpawnSteamParticles(GameObject& parent) const {
  Instantiate(steamParticles, {.parent = parent, .position = Vec3(Object().Position().x, 0, STEAM_Z)});
}
