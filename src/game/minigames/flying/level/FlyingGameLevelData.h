#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "game/minigames/flying/LevelType.h"

// The kinds of things that a flying level holds.
NAMED_ENUM(ItemsType, Obstacle, Coin, PowerUp, Shield, Magnet, Collectable, WindArea, BalloonDropObstacle)

// One level: where each kind of thing lies, as offsets from the level's start, in rising x; y within the parrot's
// reach.
class FlyingGameLevelData : public Resource {
 public:
  static constexpr const char* FLYING_GAME_DATA_PATH = "FlyingGame";

  // Empty for a kind that is no level object.
  const std::vector<Vec2>& GetItemPositions(ItemsType type) const;

  const std::string& LevelName() const { return levelName; }
  int LevelIndex() const { return levelIndex; }
  ::LevelType LevelType() const { return levelType; }
  int RequiredCollectables() const { return requiredCollectables; }
  float Speed() const { return speed; }

  // For a level editor: stores the lists in the order given.
  void SetData(std::string name, int index, ::LevelType type, int required, float levelSpeed,
               std::vector<std::vector<Vec2>> positionsByKind);

  void OnLoaded() override;

 private:
  std::vector<Vec2>* Positions(ItemsType type);

  std::string levelName;
  int levelIndex = 0;
  ::LevelType levelType = ::LevelType::Ocean;
  int requiredCollectables = 0;
  float speed = 3;
  std::vector<Vec2> obstacles;
  std::vector<Vec2> collectables;
  std::vector<Vec2> powerUps;
  std::vector<Vec2> shields;
  std::vector<Vec2> magnets;
  std::vector<Vec2> coins;
  std::vector<Vec2> windAreas;
  std::vector<Vec2> balloonDropObstacles;
  DESIGNER_FIELDS(FlyingGameLevelData, Resource, levelName, levelIndex, levelType, requiredCollectables, speed,
                  obstacles, collectables, powerUps, shields, magnets, coins, windAreas, balloonDropObstacles)
};

// The levels of every area, the bonus runs' among them.
class FlyingGameLevelsListData : public Resource {
 public:
  // Null when the area or the level is missing. The first level with that index wins.
  const FlyingGameLevelData* GetLevel(LevelType type, int index) const;
  // Zero when the area has none.
  int TotalLevelsCount(LevelType type) const;
  // In the order listed.
  std::vector<std::pair<LevelType, int>> GetTypesAndLevelsCount() const;

  void OnLoaded() override;

 private:
  OrderedMap<LevelType, std::vector<Asset<FlyingGameLevelData>>> areaLevels;
  DESIGNER_FIELDS(FlyingGameLevelsListData, Resource, areaLevels)
};
