#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"

class FlyingGameCamera;

namespace MiniGames::Flying {

class CollectablesPool;
class ItemsPoolBase;

// Runs one level: lays it out just right of the screen, scrolls it left by the parrot's flight, and tells when its
// end has gone by.
class FlyingGameLevel : public Component {
 public:
  // Null when the list has no such level; it is selected all the same.
  const FlyingGameLevelData* TrySelectLevel(LevelType type, int index);
  void InitData(const FlyingGameLevelData& data);
  void Init();

  // The first call places the level and fills the pools; later ones only move the window they fill.
  void OnAspectChange(const FlyingGameCamera& camera, float cameraOffsetX, float playerOffsetX);
  void UpdateLevel(float playerMovedDistance, float cameraOffsetX);

  int TotalLevelsCount() const { return levelsData->TotalLevelsCount(levelType); }
  int TotalLevelsCount(LevelType type) const { return levelsData->TotalLevelsCount(type); }
  const FlyingGameLevelsListData& LevelsData() const { return *levelsData; }
  // The shields, boosts and magnets that the level holds.
  int TotalConsumablesCount() const;
  void EnableCollectableGlow();
  void ToggleCoinSpawn(bool isOn);
  CollectablesPool& Collectables() const;
  const std::vector<Ref<ItemsPoolBase>>& ItemPools() const;
  // The same pools by the kind of thing each brings.
  const OrderedMap<ItemsType, Ref<ItemsPoolBase>>& ItemPoolsMap() const;
  // For a level editor.
  std::vector<Vec2> GetItemPositions(ItemsType type) const;

  float EndLevelX() const { return endLevelX; }
  void SetEndLevelX(float value) { endLevelX = value; }
  ::LevelType LevelType() const { return levelType; }
  int LevelIndex() const { return levelIndex; }
  const std::string& LevelName() const { return levelName; }
  GameObject& CoinParticles() const { return *coinParticles; }
  bool Finished() const { return finished; }
  float Speed() const { return speed; }
  float Progress() const { return progress; }
  int RequiredCollectablesToWin() const { return requiredCollectablesToWin; }
  float PassedDistance() const { return passedDistance; }
  void ResetPassedDistance() { passedDistance = 0; }
  const FlyingGameLevelData* SelectedLevel() const { return selectedLevel; }

  // Once.
  Event<> OnLevelFinnished;

 private:
  static constexpr float END_MARGIN = 10.5f;
  static constexpr float START_MARGIN = 1;
  static constexpr float DEPTH = 0.15f;

  ::LevelType levelType = ::LevelType::Ocean;
  int levelIndex = 0;
  std::string levelName;
  float speed = 3;
  int requiredCollectablesToWin = 0;

  Asset<FlyingGameLevelsListData> levelsData;
  Ref<CollectablesPool> collectablesPool;
  Ref<ItemsPoolBase> coinsPool;
  Ref<ItemsPoolBase> magnetsPool;
  Ref<ItemsPoolBase> powerUpsPool;
  Ref<ItemsPoolBase> shieldPool;
  Ref<ItemsPoolBase> obstaclesPool;
  Ref<ItemsPoolBase> windZonePool;
  Ref<ItemsPoolBase> balloonDropObstaclePool;
  Ref<GameObject> coinParticles;

  const FlyingGameLevelData* selectedLevel = nullptr;
  mutable std::vector<Ref<ItemsPoolBase>> itemPools;
  mutable OrderedMap<ItemsType, Ref<ItemsPoolBase>> itemPoolsMap;
  bool placed = false;
  float levelOffsetX = 0;
  float lastItemX = 0;
  float passedDistance = 0;
  float endLevelX = 0;
  bool finished = false;
  float progress = 0;
  DESIGNER_FIELDS(FlyingGameLevel, Component, levelsData, collectablesPool, coinsPool, magnetsPool, powerUpsPool,
                  shieldPool, obstaclesPool, windZonePool, balloonDropObstaclePool, coinParticles)
  SHOWN_STATE(levelType, levelIndex, progress, finished, endLevelX, passedDistance)
};

}  // namespace MiniGames::Flying
