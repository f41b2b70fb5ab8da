#pragma once

#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "game/core/audio/PlacedSound.h"
#include "game/toys/framework/ToyBase.h"

class BeachPoolParticlesManager;
class SkeletonAnimation;

// A toadstool in the pool that rains on a creature, which grows large under it for two of its shower animations.
class ToyMushroomShower : public ToyBase {
 public:
  void Init() override;
  void BeginRemove() override;
  void TryForceRemove() override;

 private:
  void OnLoaded() override;
  void OnUpdate() override;
  void Equiping() override;
  void EndEquip() override;
  void Removing() override;
  void EndRemove() override;

  void PlayIdle();
  void DrawIdleDelay();
  void StopShower();
  // 0 is its usual size, 1 its size under the shower.
  void Grow(float amount);

  Ref<SkeletonAnimation> skeleton;
  Ref<BeachPoolParticlesManager> particles;
  AnimationRef idle01;
  AnimationRef idle02;  // Now and then, while it is empty.
  std::vector<AnimationRef> showerRain;
  Vec2 randomIdleAnimDelayRange{5, 14};

  float idleTimer = 0;
  float randomIdleAnimThreshold = 0;
  float growth = 0;
  SoundLoop showerSound;
  SHOWN_STATE(growth)
  DESIGNER_FIELDS(ToyMushroomShower, ToyBase, skeleton, idle01, idle02, showerRain, randomIdleAnimDelayRange, particles)
};
