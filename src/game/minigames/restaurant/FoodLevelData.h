#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Math.h"

class Sprite;

NAMED_ENUM(FoodType, Burger, Hotdog, Taco, Pizza, Pancake, Pasta, Salad, Cake, MainCourse)
// A drink stands beside the plate; every other kind is stacked on it.
NAMED_ENUM(FoodIngredientType, Top, Bottom, Drink, Fill, Base)

// One thing that a customer can order. Orders tell ingredients apart by their names.
class IngredientData : public Resource {
 public:
  FoodIngredientType Type() const { return ingredientType; }
  float VisualThickness() const { return visualThickness; }
  const Asset<Sprite>& GetSprite() const { return sprite; }
  // In the menu and the bubble.
  const Asset<Sprite>& UiSprite() const { return uiSprite ? uiSprite : sprite; }
  float InGameScale() const { return inGameScale; }
  bool IsSauce() const { return isSauce; }
  Vec2 SplashOffset() const { return splashOffset; }
  Color SplashColor1() const { return splashColor1; }
  Color SplashColor2() const { return splashColor2; }
  float UiScale() const { return uiScale; }
  float UiSpacingX() const { return uiSpacingX; }

  // Not `type`, which names the asset's class in its file.
  FoodIngredientType ingredientType = FoodIngredientType::Fill;
  float visualThickness = 0;  // World units on the plate.
  Asset<Sprite> sprite;
  float inGameScale = 1;
  bool isSauce = false;
  Vec2 splashOffset{0};  // Of the right splash; the left one is mirrored.
  Color splashColor1;
  Color splashColor2;
  OptionalAsset<Sprite> uiSprite;
  float uiScale = 1;     // In the bubble.
  float uiSpacingX = 0;  // Extra width of its place in the bubble.

  DESIGNER_FIELDS(IngredientData, Resource, ingredientType, visualThickness, sprite, inGameScale, isSauce, splashOffset,
                  splashColor1, splashColor2, uiSprite, uiScale, uiSpacingX)
};

using Ingredients = std::vector<Asset<IngredientData>>;

// One dish: all its ingredients by kind, and how they are put together.
class FoodData : public Resource {
 public:
  struct PlacementData {
    std::vector<Vec2> _positions;  // Where the fills of one layer lie, in the order they are laid.
    const std::vector<Vec2>& Postions() const { return _positions; }
    RECORD_FIELDS(_positions)
  };

  FoodType Type() const { return foodType; }
  const Ingredients& Fills() const { return fills; }
  const Ingredients& Drinks() const { return drinks; }
  const Ingredients& Tops() const { return tops; }
  const Ingredients& Bottoms() const { return bottoms; }
  const Ingredients& Bases() const { return bases; }
  const Asset<Sprite>& OfferImage() const { return offerImage; }
  bool IsHorizontalPlacement() const { return isHorizontalPlacement; }
  bool AllowMultipleTops() const { return allowMultipleTops; }
  bool UseFirstFillAsBase() const { return useFirstFillAsBase; }
  // The layers, lowest first. Read once: later changes are not seen.
  const std::vector<std::vector<Vec2>>& HorizontalPlacements() const;
  int PlacementCapacity() const;

  Ingredients fills, drinks, tops, bottoms, bases;
  FoodType foodType = FoodType::Burger;
  Asset<Sprite> offerImage;
  bool isHorizontalPlacement = false;
  bool allowMultipleTops = false;
  bool useFirstFillAsBase = false;
  std::vector<PlacementData> horizontalPlacements;

  void OnLoaded() override;

 private:
  mutable std::vector<std::vector<Vec2>> horizontalPlacementsList;
  mutable bool placementsRead = false;

  DESIGNER_FIELDS(FoodData, Resource, fills, drinks, tops, bottoms, bases, foodType, offerImage, isHorizontalPlacement,
                  allowMultipleTops, useFirstFillAsBase, horizontalPlacements)
};

// One customer's order in a level.
struct OrderLevelData {
  int fillIngredientsCount = 2;      // Fills, and the drink, the base and every top beyond the first.
  float hintShowTimeMultiplier = 2;  // Seconds the bubble stays for each missing item.
  float hungerTimeMultiplier = 8;    // Seconds of patience for each item.
  float timeBetweenIngredientHints = 0.5f;
  RECORD_FIELDS(fillIngredientsCount, hintShowTimeMultiplier, hungerTimeMultiplier, timeBetweenIngredientHints)
};

// One level of a recipe: the ingredients on offer, the customers' orders, and the coins.
class FoodLevelData : public Resource {
 public:
  // Those of `available` whose places are listed, in the list's own order.
  static Ingredients ToFilterIngredients(const std::vector<int>& indexes, const Ingredients& availableIngredients);

  const std::vector<OrderLevelData>& Orders() const { return orders; }
  const FoodData& Food() const { return *food; }
  float CoinsPerIngredient() const { return coinsPerIngredient; }
  float CoinsReducePerFail() const { return coinsReducePerFail; }
  float PerfectBonusCoins() const { return perfectBonusCoins; }
  float HalfTimeReachedMultiplier() const { return halfTimeReachedMultiplier; }
  float QuarterTimeReachedMultiplier() const { return quarterTimeReachedMultiplier; }
  float SuccessOrdersThreshold() const { return successOrdersThreshold; }
  int FailedOrdersToLose() const { return failedOrdersToLose; }
  int NeededOrderToWin() const { return static_cast<int>(successOrdersThreshold * static_cast<float>(orders.size())); }
  // The most items any order of this level can have, the drink included; and the most on the plate.
  int LongestOrder() const;
  int LongestPlateOrder() const;
  int MenuSize() const;

  std::vector<OrderLevelData> orders;
  std::vector<int> availableFills, availableDrinks, availableTops, availableBottoms, availableBases;
  Asset<FoodData> food;
  float coinsPerIngredient = 1;
  float coinsReducePerFail = 1;
  float perfectBonusCoins = 0;
  float halfTimeReachedMultiplier = 1;
  float quarterTimeReachedMultiplier = 1;
  float successOrdersThreshold = 1;
  int failedOrdersToLose = 3;

  Ingredients AvailableFills, AvailableDrinks, AvailableTops, AvailableBottoms, AvailableBases;

  void OnLoaded() override;
  void Check() override;
  // Sets the Available lists from the indexes.
  void Resolve();

  DESIGNER_FIELDS(FoodLevelData, Resource, orders, availableFills, availableDrinks, availableTops, availableBottoms,
                  availableBases, food, coinsPerIngredient, coinsReducePerFail, perfectBonusCoins,
                  halfTimeReachedMultiplier, quarterTimeReachedMultiplier, successOrdersThreshold, failedOrdersToLose)
};
