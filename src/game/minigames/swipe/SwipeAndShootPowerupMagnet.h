#pragma once

#include "game/minigames/swipe/SwipeAndShootLevel.h"

class FollowObject;
class SpriteRenderer;

// The magnet: once taken it rides along with her for its shots, and pulls towards her every balloon inside its ring,
// the nearer ones the faster.
class SwipeAndShootPowerupMagnet : public SwipeAndShootEffect {
 public:
  int ApplyOrder() const override { return 0; }
  int DisplayDuration() const override { return duration - 1; }
  void OnCollect(GameObject& collector) override;
  // Whether it moved anything in its last step.
  bool IsAttractingSomething() const { return attracting; }
  float AttractionRadius() const { return attractionRadius; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
  void AttractNearbyCollectables();
  void ShowMagnetBound(SwipeAndShootEffectType type);
  void HideMagnetBound(SwipeAndShootEffectType type);

  float attractForce = 1.5f;
  float attractionRadius = 2.2f;              // The ring's picture has this radius.
  OptionalRef<GameObject> rotationComponent;  // Rocks while it waits on the water.
  Ref<FollowObject> followComponent;
  Ref<::SpriteRenderer> boundRenderer;  // The ring that shows how far it reaches.
  bool attracting = false;
  DESIGNER_FIELDS(SwipeAndShootPowerupMagnet, SwipeAndShootEffect, attractForce, attractionRadius, rotationComponent,
                  followComponent, boundRenderer)
  SHOWN_STATE(attracting)
};
