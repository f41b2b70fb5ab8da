#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/ToyBase.h"
#include "game/toys/vacuum/VacuumRoute.h"

class ParticlesController;
class Renderer;
class Rigidbody;

// Drives about by itself and picks up dirt and trash. A creature can ride on it; touches then make it faster.
class ToyVacuum : public ToyBase {
 public:
  static constexpr float REGULAR_SPEED = 8;

  // Before Init. Without a path it stays where it is.
  void InitPath(std::vector<Ref<GameObject>> points);
  void Init() override;
  void OnTouch(const SharedTouch& touch) override;
  void BeginRemove() override;
  void TryForceRemove() override;

  void StopVacuumMovement() { speed = 0; }
  void ResumeVacuumMovement() { speed = REGULAR_SPEED; }
  float PositionX() const { return Object().Position().x; }

 private:
  void OnFixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void UpdateInAir() override;
  void EndEquip() override;
  void EndRemove() override;

  Routine AdjustPathPoints();
  void TryIncreaseSpeed();
  void CalmDown();
  void SetDustIntensity(float intensity);
  void UpdateSoundPitch(float pitch);

  Ref<ParticlesController> dustParticles;
  Ref<Renderer> mRenderer;  // Trash is picked up only while this is seen, since it pays a coin.
  Ref<Rigidbody> rb;
  float pathPointDistanceThreshold = 0.5f;
  float speed = 0;  // At 1 it covers a step time's share of the leg in a second.

  std::vector<Ref<GameObject>> destinationPoints;
  VacuumRoute route;
  bool isInitialized = false;
  float dustIntensity = 0;
  SoundLoop soundSource;
  Tween pitchChange;
  SHOWN_STATE(dustIntensity, PositionX())
  DESIGNER_FIELDS(ToyVacuum, ToyBase, dustParticles, mRenderer, rb, pathPointDistanceThreshold, speed)
};
