#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/toys/kitchen/KitchenFoodsData.h"

class KitchenFoodItem;
class Template;
class ToyKitchen;

// A row of foods in the book.
class KitchenFoodPage : public Component {
 public:
  // Makes the buttons that it lacks, and hides those that it does not need.
  void Show(std::span<const KitchenFoodTypeData> foods, GameObject& canvas, ToyKitchen& toy);
  void ToggleButtonInteraction(bool toggle) const;
  int FoodCount() const;

 private:
  Asset<Template> foodItemPrefab;
  std::vector<Ref<KitchenFoodItem>> foodButtons;
  SHOWN_STATE(foodButtons, FoodCount())
  DESIGNER_FIELDS(KitchenFoodPage, Component, foodItemPrefab)
};
