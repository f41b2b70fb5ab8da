#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/routines/Routine.h"
#include "game/minigames/swipe/SwipeAndShootLevel.h"

class AudioClip;
class ParticleSystem;
class SphereCollider;

// A round bomb afloat, pulling faces. Whatever touches it sets it off, her or another bomb's blast: the blast spreads
// for a moment and pops every balloon it reaches, and sets off the bombs it reaches in turn. Power-ups and crates in
// it stay as they are.
class SwipeAndShootPowerupBomb : public SwipeAndShootCollectable {
 public:
  static constexpr float EXPLOSION_MAX_SCALE = 1.5f;  // The blast's last radius.
  static constexpr float EXPLOSION_WATER_EFFECT_MULT = 8.5f;

  void OnCollect(GameObject& collector) override;
  void Explode();
  bool IsExploding() const { return isExploding; }
  float BlastRadius() const;
  // How far the water where it floats, or floated, is stirred from rest.
  float WaterBelow() const;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine UpdateFace();
  void HideIdleParticles();
  void SetBlastRadius(float radius);
  void PushWater(float radius);
  void EndBlast();

  Ref<SphereCollider> explosionCollider;  // Off until the blast.
  float explosionTime = 0.6f;
  OptionalRef<ParticleSystem> explosionParticles;
  OptionalRef<ParticleSystem> idleParticles;  // The fuse's sparks.
  OptionalRef<RotatingObstacle> rotationComponent;
  Ref<GameObject> normalFace;
  Ref<GameObject> scaledFace;
  Curve scaleCurve{{0, 0}, {0.35f, 0.22f}, {0.8f, 0.05f}, {1, 0}};  // How much it swells over one second of a face.
  OptionalAsset<AudioClip> bombSound;
  bool isExploding = false;
  DESIGNER_FIELDS(SwipeAndShootPowerupBomb, SwipeAndShootCollectable, explosionCollider, explosionTime,
                  explosionParticles, idleParticles, rotationComponent, normalFace, scaledFace, scaleCurve, bombSound)
  SHOWN_STATE(isExploding, CanCollect(), BlastRadius(), WaterBelow())
};
