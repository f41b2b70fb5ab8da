/*
 * Declares what the child handles on a smoothie maker: fruits that carry the colour used for
 * mixing, and a button that knows which maker to start.
 */
#pragma once

#include "game/toys/parts/DraggableToyPart.h"
#include "game/toys/smoothie/SmoothieColorMix.h"

class ToySmoothieMaker;

class SmoothieMakerFruit : public DraggableToyPart {
 public:
  /* Refers to the fruit's own data, so it lives no longer than the fruit. */
  const SmoothieFruitColorData& FruitColor() const { return fruitColor; }
  void Show(float delay, float alpha) override;

 private:
  void PlayPartPlacementSound() override;

  SmoothieFruitColorData fruitColor;
  DESIGNER_FIELDS(SmoothieMakerFruit, DraggableToyPart, fruitColor)
};

class SmoothieMakerButton : public Touchable {
 public:
  void OnTouch(const SharedTouch& touch) override;

 private:
  Ref<ToySmoothieMaker> smoothieMaker;
  DESIGNER_FIELDS(SmoothieMakerButton, Touchable, smoothieMaker)
};
