/*
 * Keeps one progress record per restaurant in memory and stores each as JSON under its own key.
 */
#include "game/minigames/restaurant/FoodGameDataManager.h"

#include "game/core/data/SavedDataHelper.h"

namespace MiniGames::Food {

FoodGameDataManager::FoodGameDataManager() {
  for (const RestaurantType type : EnumValues<RestaurantType>()) {
    restaurantLevels[type] = SavedDataHelper::GetFromJson<RestaurantLevelPlayerData>(GetRestaurantLevelDataKey(type));
  }
}

void FoodGameDataManager::ModifyAndSaveRestaurantData(RestaurantType type,
                                                      const std::function<void(RestaurantLevelPlayerData&)>& change) {
  // The constructor made an entry for every type, so at() finds one; with no change given, the
  // record is saved as it stands.
  RestaurantLevelPlayerData& record = restaurantLevels.at(type);
  if (change) change(record);
  SavedDataHelper::SetAsJson(GetRestaurantLevelDataKey(type), record);
}

void FoodGameDataManager::ClearRestaurantsData() {
  for (auto& [type, record] : restaurantLevels) {
    record = {};
    const std::string key = GetRestaurantLevelDataKey(type);
    // Keys that were never saved are left alone, so clearing adds none.
    if (SavedData::HasKey(key)) SavedData::SetJSON(key, "");
  }
}

}  // namespace MiniGames::Food
