#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class Sprite;
class SpriteRenderer;

// How wet a creature or a pool toy looks: bubbles, ripples and a reflection in the water, and drops for a while after
// it. Its object, the template toys/pool/Wetness, is switched off while it is dry.
class BeachPoolParticlesManager : public Component {
 public:
  static constexpr float POOL_WATER_PARTICLES_COUNTDOWN = 5;

  // Each frame; once is enough for what never leaves the water. Returns whether it is now at rest: dry, with its
  // pictures faded out, so that further updates out of the water would change nothing.
  bool UpdateParticles(bool hasEnteredPool);
  // Holds until the next UpdateParticles.
  void OverwriteWaterRipplesSortingOrder(int sortingOrder);
  bool IsWet() const { return Object().IsActiveSelf(); }

 private:
  struct Spray;

  void OnCreate() override { Object().SetActive(false); }
  void SetParticles(const Spray& spray, const Asset<Sprite>& picture);
  bool IsAtRest() const;

  Ref<ParticleSystem> poolParticles;
  Ref<SpriteRenderer> waterReflection;
  Ref<SpriteRenderer> waterRipples;
  Asset<Sprite> bubbleSprite;
  Asset<Sprite> waterParticleSprite;
  // The alpha that each fades to, and by how much in a frame.
  float reflectionTransparency = 0.5f;
  float reflectionFadeEffectSpeed = 0.05f;
  float ripplesTransparency = 1;
  float ripplesFadeEffectDuration = 1;

  float waterParticlesCountdown = 0;
  bool settled = false;  // The last update was out of the water, so it has written all that such an update writes.
  SHOWN_STATE(IsWet())
  DESIGNER_FIELDS(BeachPoolParticlesManager, Component, poolParticles, waterReflection, waterRipples, bubbleSprite,
                  waterParticleSprite, reflectionTransparency, reflectionFadeEffectSpeed, ripplesTransparency,
                  ripplesFadeEffectDuration)
};
