/*
 * Looks up what an area gives and which hat skin it uses, loading hat and clothes on first request
 * and keeping them with the reward entry until UnloadRewardsData lets them go.
 */
#include "game/minigames/flying/FlyingGameRewards.h"

#include <algorithm>

#include "engine/render/sprites/Sprite.h"
#include "game/skins/data/ClothData.h"

REGISTER(FlyingGameRewardsDataList)
REGISTER(FlyingGameLevelHatData)

Asset<Sprite> FlyingGameRewardsDataList::TryGetUnlockedHat(LevelType type) {
  RewardData* reward = rewards.Find(type);
  if (!reward) return nullptr;
  // The path is built from the area's name, so the sprite must be named to match: Desert loads
  // FlyingGame/Hats/Desert.
  if (!reward->cachedHatSprite) reward->cachedHatSprite = Resources::Load<Sprite>("FlyingGame/Hats/" + EnumName(type));
  return reward->cachedHatSprite;
}

Asset<ClothSetData> FlyingGameRewardsDataList::TryGetUnlockedClothSet(LevelType type) {
  RewardData* reward = rewards.Find(type);
  if (!reward || reward->clothSetPath.empty()) return nullptr;
  if (!reward->cachedClothSet) reward->cachedClothSet = Resources::Load<ClothSetData>(reward->clothSetPath);
  return reward->cachedClothSet;
}

void FlyingGameRewardsDataList::UnloadRewardsData() {
  for (auto& [type, reward] : rewards) {
    // Entries and paths stay, so a later request loads again.
    reward.cachedHatSprite = nullptr;
    reward.cachedClothSet = nullptr;
  }
}

std::string FlyingGameLevelHatData::SpineHatSkinName(LevelType level) const {
  const auto hat = std::ranges::find(hatSkinsData, level, &HatSkinData::level);
  return hat != hatSkinsData.end() ? hat->spineHatSkinName : std::string();
}
