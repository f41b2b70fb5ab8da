/*
 * Fills a row from a pool of buttons, which grows to the longest list shown so far and is reused
 * after that.
 */
#include "game/toys/kitchen/book/KitchenFoodPage.h"

#include <algorithm>

#include "engine/scene/building/Template.h"
#include "game/toys/kitchen/book/KitchenFoodItem.h"

REGISTER(KitchenFoodPage)

void KitchenFoodPage::Show(std::span<const KitchenFoodTypeData> foods, GameObject& canvas, ToyKitchen& toy) {
  while (foodButtons.size() < foods.size()) {
    foodButtons.push_back(Instantiate<KitchenFoodItem>(foodItemPrefab, {.parent = Object()}));
  }
  // Visits the spare buttons too: with 8 buttons and 3 foods, the last 5 are hidden. A drag is
  // canceled first, before SetItemData replaces the food being carried.
  for (size_t i = 0; i < foodButtons.size(); ++i) {
    foodButtons[i]->CancelDrag();
    foodButtons[i]->Object().SetActive(i < foods.size());
    if (i < foods.size()) foodButtons[i]->SetItemData(foods[i], canvas, toy);
  }
}

void KitchenFoodPage::ToggleButtonInteraction(bool toggle) const {
  for (const Ref<KitchenFoodItem>& button : foodButtons) button->SetTakesTouches(toggle);
}

int KitchenFoodPage::FoodCount() const {
  return static_cast<int>(
      std::ranges::count_if(foodButtons, [](const auto& button) { return button->Object().IsActiveSelf(); }));
}
