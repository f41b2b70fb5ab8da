#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class LerpColor;
class LerpScale;
class RectTransform;
class Sprite;
class Template;
class Text;

// A coin on its way to the bar.
class Coin : public Component {
 public:
  double spawnTime = 0;
  Vec3 spawnPosition{0};
  DESIGNER_FIELDS(Coin, Component)
};

// Shows the player's balance. Whoever pays the player adds the coins to the player's data first and then spawns a
// coin here; the number catches up when that arrives.
class CoinsBar : public Component {
 public:
  static constexpr float FLIGHT_TIME = 0.5f;

  // The bar keeps its button disabled, so no finger raises this.
  DesignerEvent<>& OnCoinsBarClick() const;

  // Call after spending.
  void UpdateCoinsText();
  void CoinsNotEnough();
  // `position` is in the canvas's world: a pixel, on a canvas over the screen. With no parent the bar is the parent.
  void SpawnCoin(Vec3 position, Ref<GameObject> parent = nullptr);
  // The layout without an offer of more coins.
  void UpdateBarDisplay();

  void OnStart() override;
  void OnUpdate() override;

  // Once for each coin that arrives.
  Event<> OnCoinsAdded;

 private:
  // The width for which `noAdsTxtCoinsPos` is given.
  static constexpr float INITIAL_WIDTH = 448.5f;

  void OnCoinArrived(Coin& coin);

  Ref<Button> addCoinsButton;
  Ref<LerpColor> lerpColor;
  Ref<LerpScale> lerpScale;
  Ref<Text> text;
  Asset<Template> coinPrefab;
  Ref<RectTransform> barRect;  // The coins fly to its pivot.
  Ref<Image> coinBarDisplay;
  Asset<Sprite> noAdsCoinBar;
  Vec2 noAdsTxtCoinsPos{-173, 6};
  DesignerEvent<> onCoinLanded;  // For the bar's own motion.

  std::vector<Ref<Coin>> coins;
  int shownCoins = 0;
  DESIGNER_FIELDS(CoinsBar, Component, addCoinsButton, lerpColor, lerpScale, text, coinPrefab, barRect, coinBarDisplay,
                  noAdsCoinBar, noAdsTxtCoinsPos, onCoinLanded)
  SHOWN_STATE(shownCoins)
};
