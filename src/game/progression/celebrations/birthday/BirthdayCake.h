#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/AnimationRef.h"
#include "engine/skeleton/skins/Skin.h"
#include "game/core/input/Touchable.h"

class SkeletonAnimation;

// The cake of a birthday. Its object is switched off at rest, at the height from which it drops. A tap squashes it,
// with a soft pluck.
class BirthdayCake : public Touchable {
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
  void OnTouch(const SharedTouch& touch) override;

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
  float squash = 0;  // How much wider than tall it is, from a tap.
  SHOWN_STATE(isCakeSpawning, squash)
  DESIGNER_FIELDS(BirthdayCake, Touchable, skeleton, candleSkinNames, finalCandleSkinName, emptyCakeAnimation,
                  appearCakeCandlesAnimation, burnCakeCandlesAnimation, blowCakeCandlesAnimation,
                  blownOutCakeCandlesAnimation, eatCakeAnimation)
};
