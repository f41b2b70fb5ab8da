/*
 * Renews the managers one by one, so that none of them goes on with values from the store that was
 * replaced.
 */
#include "game/core/data/DataManagers.h"

#include "game/analytics/tracking/TrackingDataManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/merge/MergeDataManager.h"
#include "game/minigames/restaurant/FoodGameDataManager.h"
#include "game/minigames/swipe/SwipeDataManager.h"
#include "game/progression/badges/NotificationDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/trash/TrashDataManager.h"

// The list is kept by hand. A new manager that holds on to saved values needs a line here, or it
// would keep answering from the old store and could write its old values into the new one.
void DataManagers::ReadAfresh() {
  PlayerDataManager::Renew();
  AnimalDataManager::Renew();
  BedDataManager::Renew();
  GiftsDataManager::Renew();
  CollectablesDataManager::Renew();
  NotificationDataManager::Renew();
  ChristmasEventDataManager::Renew();
  TrashDataManager::Renew();
  TrackingDataManager::Renew();
  MiniGames::Food::FoodGameDataManager::Renew();
  FlyingGameDataManager::Renew();
  MergeDataManager::Renew();
  SwipeDataManager::Renew();
}
