/*
 * Turns the dish and level assets into what the serving game can use, and refuses content that
 * could not be played. A level picks its ingredients out of its dish by index, so OnLoaded first
 * resolves those picks and then checks the orders against them.
 */
#include "game/minigames/restaurant/FoodLevelData.h"

#include <algorithm>
#include <set>

#include "engine/render/sprites/Sprite.h"

REGISTER(IngredientData)
REGISTER(FoodData)
REGISTER(FoodLevelData)

const std::vector<std::vector<Vec2>>& FoodData::HorizontalPlacements() const {
  // The flag, not an empty list, marks the reading as done, so a dish without layers is not read
  // again and again.
  if (!placementsRead) {
    for (const PlacementData& layer : horizontalPlacements) horizontalPlacementsList.push_back(layer.Postions());
    placementsRead = true;
  }
  return horizontalPlacementsList;
}

int FoodData::PlacementCapacity() const {
  int capacity = 0;
  for (const auto& layer : HorizontalPlacements()) capacity += static_cast<int>(layer.size());
  return capacity;
}

void FoodData::OnLoaded() {
  // Orders compare ingredients by name, so two alike would be taken for one another.
  std::set<std::string> names;
  for (const Ingredients* kind : {&fills, &drinks, &tops, &bottoms, &bases}) {
    for (const Asset<IngredientData>& ingredient : *kind) {
      // One set spans all five kinds, so a top and a fill may not share a name either.
      if (!names.insert(ingredient->Name()).second) throw BadContent("the dish holds " + ingredient->Name() + " twice");
    }
  }
}

Ingredients FoodLevelData::ToFilterIngredients(const std::vector<int>& indexes,
                                               const Ingredients& availableIngredients) {
  Ingredients chosen;
  // Walking the available list gives the result the dish's order, whatever the order of the
  // indexes; repeated indexes add nothing, and those out of range are ignored.
  for (int i = 0; i < static_cast<int>(availableIngredients.size()); ++i) {
    if (std::ranges::find(indexes, i) != indexes.end()) chosen.push_back(availableIngredients[i]);
  }
  return chosen;
}

void FoodLevelData::Resolve() {
  AvailableFills = ToFilterIngredients(availableFills, food->Fills());
  AvailableDrinks = ToFilterIngredients(availableDrinks, food->Drinks());
  AvailableTops = ToFilterIngredients(availableTops, food->Tops());
  AvailableBottoms = ToFilterIngredients(availableBottoms, food->Bottoms());
  AvailableBases = ToFilterIngredients(availableBases, food->Bases());
}

void FoodLevelData::OnLoaded() {
  // Check reads the Available lists, so they must be filled first.
  Resolve();
  Check();
}

int FoodLevelData::LongestOrder() const {
  // When the first fill serves as the base, it takes the bottom's place in the count. With orders
  // of 2 and 4 fills, a bottom and a top, the longest is 4 + 1 + 1 = 6.
  const bool hasBottom = food->UseFirstFillAsBase() ? !AvailableFills.empty() : !AvailableBottoms.empty();
  const bool hasTop = !AvailableTops.empty();
  int longest = 0;
  for (const OrderLevelData& order : orders) longest = std::max(longest, order.fillIngredientsCount);
  return longest + hasBottom + hasTop;
}

int FoodLevelData::LongestPlateOrder() const { return LongestOrder(); }

int FoodLevelData::MenuSize() const {
  return static_cast<int>(AvailableFills.size() + AvailableDrinks.size() + AvailableTops.size() +
                          AvailableBottoms.size() + AvailableBases.size());
}

void FoodLevelData::Check() {
  if (orders.empty()) throw BadContent("a level needs at least one order");
  // The needed count is cut down to a whole number: a threshold of 0.5 with one order gives 0 and
  // is refused.
  if (NeededOrderToWin() < 1) throw BadContent("winning must need at least one served order");
  const FoodData& dish = *food;
  const int capacity = dish.IsHorizontalPlacement() ? dish.PlacementCapacity() : 0;
  for (const OrderLevelData& order : orders) {
    if (order.hungerTimeMultiplier <= 0) throw BadContent("an order needs some patience (hungerTimeMultiplier)");
    const int size = order.fillIngredientsCount;
    const bool forced = dish.IsHorizontalPlacement() && capacity < size;
    if (forced && (AvailableDrinks.empty() || AvailableBases.empty())) {
      throw BadContent("an order too big for the dish's layers needs a drink and a base to give");
    }
    // An order too big for the layers gives two of its places to a drink and a base. With 4
    // places, an order of 6 leaves 4 fills and passes, while one of 7 leaves 5 and is refused
    // below.
    const int fills = size - (forced ? 2 : 0);
    if (fills > 0 && AvailableFills.empty()) throw BadContent("its orders need fills, and it offers none");
    if (dish.IsHorizontalPlacement() && fills + (dish.UseFirstFillAsBase() ? 1 : 0) > capacity) {
      throw BadContent("an order can hold more fills than the dish's layers have places");
    }
  }
  if (dish.UseFirstFillAsBase() && AvailableFills.empty())
    throw BadContent("the first fill is the base, and none is given");
}
