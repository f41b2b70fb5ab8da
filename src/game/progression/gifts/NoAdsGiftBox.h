#pragma once

#include <vector>

#include "game/progression/gifts/GiftboxBase.h"

class Collider2D;
class SpriteRenderer;
class TrailRenderer;

// The box that coins come in. It glitters until it is tapped, then throws out coins and stars and hands the amount to
// the bonus popup, which pays.
class NoAdsGiftBox : public GiftboxBase {
 private:
  struct FlyingStars {
    Ref<SpriteRenderer> star;
    Ref<TrailRenderer> starTrail;
    Vec2 targetPos{0};
    RECORD_FIELDS(star, starTrail, targetPos)
  };
  struct AnimatedCoins {
    Ref<GameObject> coin;
    Vec2 targetPos{0};
    float rotationZ = 0;
    RECORD_FIELDS(coin, targetPos, rotationZ)
  };

  void OnCreate() override;
  void Open() override;

  void StartAnimate();
  void LiftLid();
  static void Throw(const AnimatedCoins& coin);
  static void Throw(const FlyingStars& star);
  Routine PayOut();
  void OnCoinsBoxOpen();
  void SpawnStarsAtMouth() const { SpawnStars(Object().Child(0).Position()); }

  Ref<GameObject> lid;
  float lidOpenY = 0;
  std::vector<Ref<GameObject>> shineEffects;
  std::vector<FlyingStars> stars;
  std::vector<AnimatedCoins> coins;
  Ref<Collider2D> boxCollider;
  DESIGNER_FIELDS(NoAdsGiftBox, GiftboxBase, lid, lidOpenY, shineEffects, stars, coins, boxCollider)
};
