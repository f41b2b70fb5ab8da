#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"
#include "engine/skeleton/skins/Skin.h"

class SkeletonAnimation;

// The cake of a birthday. Its object is switched off at rest, at the height from which it drops.
class BirthdayCake : public Component {
 public:
  void Initialize();
  // Drops it at that x to that height, and lights a candle for each year.
  void Spawn(float x, float cakeHeight, int age);
  // Until its candles have appeared.
  bool IsCakeSpawning() const { return isCakeSpawning; }
  // These two say how long they take.
  float BlowOutCandles() const;
  float Eat() const;

  void OnLoaded() override;

 private:
  void SetCakeCandles(int age) const;
  void OnCakeLanded();

  Ref<SkeletonAnimation> skeleton;
  std::vector<std::string> candleSkinNames;  // One for each year.
  std::string finalCandleSkinName;           // Instead of them, when they are too few.
  AnimationRef emptyCakeAnimation, appearCakeCandlesAnimation, burnCakeCandlesAnimation, blowCakeCandlesAnimation,
      blownOutCakeCandlesAnimation, eatCakeAnimation;

  SharedSkin cakeSkin = Skin::Create("cakeCandles");
  std::vector<SharedSkin> candleSkins;
  SharedSkin finalCandleSkin;
  Vec3 cakeInitialScale{1};
  Vec3 cakeInitialPosition{0};
  bool isCakeSpawning = false;
  SHOWN_STATE(isCakeSpawning)
  DESIGNER_FIELDS(BirthdayCake, Component, skeleton, candleSkinNames, finalCandleSkinName, emptyCakeAnimation,
                  appearCakeCandlesAnimation, burnCakeCandlesAnimation, blowCakeCandlesAnimation,
                  blownOutCakeCandlesAnimation, eatCakeAnimation)
};
