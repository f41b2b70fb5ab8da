/*
 * Holds the kitchen's foods as two lists of records, which ToyKitchen loads for the length of a
 * visit and from which it copies one record as the creature's wish.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/base/maths/Color.h"
#include "engine/render/sprites/Sprite.h"

NAMED_ENUM(KitchenFoodType, Burger, Hotdog, Taco, Pizza, Pancake, Pasta, Salad, Cake, MainCourse, Eggs, Sushi, Ham,
           Gummy, Donut, Waffles, Gingerbread, Corn, Fries, IceCream, Vegetables, ChocolateCandy, HeartCandy, Sweets,
           WrappedCandy, Fruits, Cheese, Pie, Jello, Onion, ChristmasCandy)
NAMED_ENUM(KitchenFoodTier, Basic, Average, Special)
NAMED_ENUM(KitchenFoodReactionType, None, Hot, Cold, Sour, Tasty)

struct KitchenFoodTypeData {
  std::string name;
  KitchenFoodType type = KitchenFoodType::Burger;
  // Counts in Fulfils next to the type: a Basic Pizza does not satisfy a wish for a Special Pizza.
  KitchenFoodTier tier = KitchenFoodTier::Basic;
  // Chooses the reaction that follows the bite, whether or not the food was wished for; None adds
  // nothing.
  KitchenFoodReactionType reactionType = KitchenFoodReactionType::None;
  Asset<Sprite> picture;
  OptionalAsset<Sprite> mindBubbleSprite;  // Without one it is never wished for.
  // Of its crumbs.
  Color mainColor;
  // Goes to the second particle system of the crumbs, and mainColor to the first.
  Color secondaryColor;
  RECORD_FIELDS(name, type, tier, reactionType, picture, mindBubbleSprite, mainColor, secondaryColor)

  bool Fulfils(const KitchenFoodTypeData& wish) const { return type == wish.type && tier == wish.tier; }
};

class KitchenFoodsData : public Resource {
 public:
  using List = std::vector<KitchenFoodTypeData>;

  // The book's.
  const List& Foods() const { return data; }
  // What the oven and the left cabinet may hold.
  const List& SpecialFoods() const { return specialFood; }

  void OnLoaded() override;

 private:
  List data;
  List specialFood;
  DESIGNER_FIELDS(KitchenFoodsData, Resource, data, specialFood)
};
