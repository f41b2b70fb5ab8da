#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/reflect/Fields.h"
#include "game/minigames/restaurant/RestaurantType.h"

// The saved progress in one restaurant.
struct RestaurantLevelPlayerData {
  bool IsUnlocked = false;
  // For each recipe, the level that is played next, from 1; beyond its last level the recipe is complete. A missing
  // entry counts as 0, which also means the first.
  std::vector<int> FoodUnlockedLevels;
  RECORD_FIELDS(IsUnlocked, FoodUnlockedLevels)
};

namespace MiniGames::Food {

// Holds a record for every restaurant. One that is missing or unreadable starts afresh.
class FoodGameDataManager : public Singleton<FoodGameDataManager> {
 public:
  FoodGameDataManager();

  static std::string GetRestaurantLevelDataKey(RestaurantType type) { return "RestaurantLevelData" + EnumName(type); }
  const std::map<RestaurantType, RestaurantLevelPlayerData>& RestaurantLevelsData() const { return restaurantLevels; }
  void ModifyAndSaveRestaurantData(RestaurantType type,
                                   const std::function<void(RestaurantLevelPlayerData&)>& change = {});
  void ClearRestaurantsData();

 private:
  std::map<RestaurantType, RestaurantLevelPlayerData> restaurantLevels;
};

}  // namespace MiniGames::Food
