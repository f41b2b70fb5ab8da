#pragma once

#include "engine/assets/Resource.h"
#include "engine/base/Enum.h"

NAMED_ENUM(FoodType, Burger, Hotdog, Taco, Pizza, Pancake, Pasta, Salad, Cake, MainCourse)
// A drink stands beside the plate; every other kind is stacked on it.
NAMED_ENUM(FoodIngredientType, Top, Bottom, Drink, Fill, Base)

// One level of a recipe, played in its restaurant.
class FoodLevelData : public Resource {
 public:
  DESIGNER_FIELDS(FoodLevelData, Resource)
};
