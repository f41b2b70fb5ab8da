/*
 * Answers what is left of the portal stars and beach shells, and keeps the egg reward progress of
 * each rewarded kind. The star and shell answers are worked out on each call from saved finds and
 * the state of the room. Egg rewards are loaded once, in the constructor, into a map that the
 * getters read; each setter changes the record there and then saves that kind.
 */
#include "game/progression/collectables/data/CollectablesDataManager.h"

#include "engine/assets/Resources.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/collectables/data/EggRewardsAnimalsData.h"

namespace {

bool IsBeachLocked() { return !PlayerDataManager::Instance().IsSecondRoomAreaUnlocked(RoomAreas::Beach); }

}  // namespace

CollectablesDataManager::CollectablesDataManager() {
  const auto rewards = Resources::Load<EggRewardsAnimalsData>(EggRewardsAnimalsData::PATH);
  // Only kinds listed in the resource get a record. The methods below look records up with at(),
  // which does not add a missing one, so they must be called with a listed kind.
  for (const EggRewardsAnimalData& reward : rewards->LockedAnimals()) {
    const AnimalTypes kind = reward.lockedAnimal;
    eggRewardAnimals[kind] = SavedDataHelper::GetFromJson<EggRewardsPlayerData>(GetEggRewardAnimalDataKey(kind));
  }
}

int CollectablesDataManager::GetTotalPortalStarsCount() const {
  const auto hidden = static_cast<int>(AvailablePortalStars().size() + AvailableDrawingPortalStars().size());
  // Each negated flag adds 1 while that game's star is missing. Two in the room, three in drawings
  // and only the jumper's found make 2 + 3 + 0 + 1 = 6.
  return hidden + !CollectedJumperPortalStar() + !CollectedBasketballPortalStar();
}

bool CollectablesDataManager::HasPortalStars() const {
  // Once this animal exists the stars no longer matter, even if some were never found.
  return !AnimalDataManager::Instance().AnimalExists(AnimalTypes::Black) && GetTotalPortalStarsCount() > 0;
}

bool CollectablesDataManager::SpawnPortalStarInBasketball() const {
  return PlayerDataManager::Instance().SpawnedPortalLockedEgg() && !CollectedBasketballPortalStar();
}

bool CollectablesDataManager::CollectedPortalStarsInMiniGames() const {
  return CollectedJumperPortalStar() && CollectedBasketballPortalStar() && !HasDrawingMiniGamePortalStars();
}

int CollectablesDataManager::GetTotalBeachShellsCount() const {
  const auto hidden = static_cast<int>(AvailableBeachShells().size() + AvailableDrawingBeachShells().size());
  return hidden + !CollectedMergeBeachShell();
}

bool CollectablesDataManager::SpawnMergeBeachShell() const {
  // The merge game hides its shell only between the spawning of the shells and the opening of the
  // beach.
  const bool areShellsOut = PlayerDataManager::Instance().BeachFenceState() == BeachFenceStates::SpawnedShells;
  return IsBeachLocked() && areShellsOut && !CollectedMergeBeachShell();
}

bool CollectablesDataManager::HasDrawingMiniGameBeachShells() const {
  return IsBeachLocked() && !AvailableDrawingBeachShells().empty();
}

bool CollectablesDataManager::CollectedBeachShellsInMiniGames() const {
  // An open beach counts as done, whatever was left uncollected.
  return !IsBeachLocked() || (CollectedMergeBeachShell() && AvailableDrawingBeachShells().empty());
}

std::string CollectablesDataManager::GetEggRewardAnimalDataKey(AnimalTypes type) {
  // The names of both enumerators become part of the save key, so renaming either would lose touch
  // with existing saves.
  return EnumName(Key::EggRewardAnimalData) + EnumName(type);
}

void CollectablesDataManager::SetEggRewardAnimalUnlocked(AnimalTypes animalType) {
  eggRewardAnimals.at(animalType).IsEggUnlocked = true;
  SaveEggReward(animalType);
}

void CollectablesDataManager::SetEggRewardAnimalSpawned(AnimalTypes animalType) {
  eggRewardAnimals.at(animalType).IsEggSpawned = true;
  SaveEggReward(animalType);
}

int CollectablesDataManager::GetUnlockedStickersCount(AnimalTypes animalType) const {
  const EggRewardsPlayerData& reward = eggRewardAnimals.at(animalType);
  // Stickers count for nothing until the egg is unlocked, even if some are already stored.
  return reward.IsEggUnlocked ? static_cast<int>(std::ranges::count(reward.CollectedStickers, true)) : 0;
}

bool CollectablesDataManager::IsEggRewardsStickerUnlocked(AnimalTypes animalType, int index) const {
  const std::vector<bool>& stickers = eggRewardAnimals.at(animalType).CollectedStickers;
  // The list is empty until the first sticker is set, so an index past its end simply means not
  // unlocked.
  return index >= 0 && index < std::ssize(stickers) && stickers[index];
}

void CollectablesDataManager::SetEggRewardsStickerUnlocked(AnimalTypes animalType, int index,
                                                           int maxClickableStickers) {
  std::vector<bool>& stickers = eggRewardAnimals.at(animalType).CollectedStickers;
  // Sized on the first sticker only: index 2 with a maximum of 4 gives false, false, true, false.
  // Later calls keep that size, and an index outside it changes nothing.
  if (stickers.empty()) stickers.resize(maxClickableStickers);
  if (index >= 0 && index < std::ssize(stickers)) stickers[index] = true;
  SaveEggReward(animalType);
}

void CollectablesDataManager::ClearEggRewardsData() {
  // Records are reset but stay in the map, so lookups with at() keep working.
  for (auto& [kind, reward] : eggRewardAnimals) reward = {};
  // Goes through every kind rather than the map, to reach saves of kinds that the resource does
  // not list. The key check avoids writing entries for kinds that never had one.
  for (const AnimalTypes kind : EnumValues<AnimalTypes>()) {
    const std::string key = GetEggRewardAnimalDataKey(kind);
    if (SavedData::HasKey(key)) SavedData::SetJSON(key, "");
  }
}

void CollectablesDataManager::SaveEggReward(AnimalTypes animalType) const {
  SavedDataHelper::SetAsJson(GetEggRewardAnimalDataKey(animalType), eggRewardAnimals.at(animalType));
}
