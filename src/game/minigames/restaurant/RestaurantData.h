#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/assets/Resources.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/restaurant/FoodLevelData.h"
#include "game/minigames/restaurant/RestaurantType.h"
#include "game/skins/data/ClothesTables.h"

class Sprite;

namespace MiniGames::Food {

// One recipe of a restaurant: its levels in the order they are played.
struct FoodLevelsAndPrice {
  std::string name;  // for the designer
  std::vector<Asset<FoodLevelData>> levels;
  int price = 0;
  FoodType foodType = FoodType::Burger;
  Asset<Sprite> image;
  OptionalAsset<Sprite> lockedImage;  // for recipes that are sold

  const std::vector<Asset<FoodLevelData>>& LevelsData() const { return levels; }
  int Price() const { return price; }
  FoodType Type() const { return foodType; }
  const Asset<Sprite>& Image() const { return image; }
  const OptionalAsset<Sprite>& LockedImage() const { return lockedImage; }
  RECORD_FIELDS(name, levels, price, foodType, image, lockedImage)
};

// A restaurant of the food map: its recipes, in the order of their places, its costumes and its reward.
class RestaurantData : public Resource {
 public:
  const std::vector<FoodLevelsAndPrice>& FoodLevels() const { return levels; }
  RestaurantType Type() const { return restaurantType; }
  const RestaurantClothesData& Clothes() const { return *clothes; }
  const Asset<RestaurantClothesData>& ClothesAsset() const { return clothes; }
  AnimalTypes LockedAnimalType() const { return lockedAnimalType; }

 private:
  std::vector<FoodLevelsAndPrice> levels;
  RestaurantType restaurantType = RestaurantType::FastFood;  // selects the saved record
  Asset<RestaurantClothesData> clothes;
  AnimalTypes lockedAnimalType = AnimalTypes::None;
  DESIGNER_FIELDS(RestaurantData, Resource, levels, restaurantType, clothes, lockedAnimalType)
};

}  // namespace MiniGames::Food
