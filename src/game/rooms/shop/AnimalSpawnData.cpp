/*
 * Checks that an entry's egg picture matches its kind, and settles the Christmas creature's place
 * in the shop.
 */
#include "game/rooms/shop/AnimalSpawnData.h"

#include <algorithm>

#include "game/progression/christmas/ChristmasEventDataManager.h"

REGISTER(ItemSpawnData)
REGISTER(AnimalSpawnData)

void AnimalSpawnData::OnLoaded() {
  if (egg->Name() != EnumName(animalType)) throw BadContent("the 'egg' picture must be named for its kind");
}

std::vector<Asset<AnimalSpawnData>> HandleChristmasEggData(std::vector<Asset<AnimalSpawnData>> entries) {
  const ChristmasEventDataManager& christmas = ChristmasEventDataManager::Instance();
  const auto isEventKind = [&](const auto& entry) { return entry->AnimalType() == christmas.EventAnimalType(); };
  if (christmas.IsChristmasEventEnabled()) {
    // Other kinds satisfy the test and go first in unchanged order: A, X, B with X the event's
    // kind becomes A, B, X.
    std::ranges::stable_partition(entries, std::not_fn(isEventKind));
  } else if (!christmas.IsChristmasEggRewardEnabled()) {
    std::erase_if(entries, isEventKind);
  }
  return entries;
}
