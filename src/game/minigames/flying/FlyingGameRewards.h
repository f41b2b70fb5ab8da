#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "game/minigames/flying/LevelType.h"

class ClothSetData;
class Sprite;

// What each area of the flying game gives: a hat and a set of clothes. They load when first asked for.
class FlyingGameRewardsDataList : public Resource {
 public:
  // Empty when the area has none.
  Asset<Sprite> TryGetUnlockedHat(LevelType type);
  Asset<ClothSetData> TryGetUnlockedClothSet(LevelType type);
  // As the scene is left.
  void UnloadRewardsData();

 private:
  struct RewardData {
    std::string clothSetPath;
    RECORD_FIELDS(clothSetPath)

    Asset<Sprite> cachedHatSprite;
    Asset<ClothSetData> cachedClothSet;
  };

  OrderedMap<LevelType, RewardData> rewards;
  DESIGNER_FIELDS(FlyingGameRewardsDataList, Resource, rewards)
};

// Names each area's hat among the skins of the creatures' skeleton.
class FlyingGameLevelHatData : public Resource {
 public:
  struct HatSkinData {
    ::LevelType level = ::LevelType::Ocean;
    std::string spineHatSkinName;
    RECORD_FIELDS(level, spineHatSkinName)
  };

  const std::vector<HatSkinData>& Skins() const { return hatSkinsData; }
  // The first listed for the area; empty when the area has no hat.
  std::string SpineHatSkinName(LevelType level) const;

 private:
  std::vector<HatSkinData> hatSkinsData;
  DESIGNER_FIELDS(FlyingGameLevelHatData, Resource, hatSkinsData)
};
