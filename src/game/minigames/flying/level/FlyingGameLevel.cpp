/*
 * Runs a level from selection to its end by moving its own object and updating the item pools.
 * Init copies the selected data into fields, the first OnAspectChange places the level, fills the
 * pools and works out the end distance, and UpdateLevel scrolls towards that distance until it
 * raises the finish event. OnAspectChange has to come before UpdateLevel, as an end distance of 0
 * counts as finished.
 */
#include "game/minigames/flying/level/FlyingGameLevel.h"

#include <algorithm>

#include "game/minigames/flying/level/FlyingGameObjects.h"
#include "game/minigames/flying/level/ItemsPool.h"
#include "game/minigames/flying/view/FlyingGameCamera.h"

namespace MiniGames::Flying {

REGISTER(FlyingGameLevel)

const FlyingGameLevelData* FlyingGameLevel::TrySelectLevel(::LevelType type, int index) {
  selectedLevel = levelsData->GetLevel(type, index);
  return selectedLevel;
}

const std::vector<Ref<ItemsPoolBase>>& FlyingGameLevel::ItemPools() const {
  // Built on first use and kept; the order here is also the order in which UpdateLevel runs the
  // pools.
  if (itemPools.empty()) {
    itemPools = {collectablesPool, coinsPool,   shieldPool,   powerUpsPool,
                 obstaclesPool,    magnetsPool, windZonePool, balloonDropObstaclePool};
  }
  return itemPools;
}

const OrderedMap<ItemsType, Ref<ItemsPoolBase>>& FlyingGameLevel::ItemPoolsMap() const {
  if (itemPoolsMap.empty()) {
    for (const Ref<ItemsPoolBase>& pool : ItemPools()) {
      // Without this test the second pool would take the first one's place in the map, and the
      // first would never be filled.
      if (itemPoolsMap.contains(pool->Type()))
        throw BadContent(Object().Path() + " has two pools of " + EnumName(pool->Type()));
      itemPoolsMap[pool->Type()] = pool;
    }
  }
  return itemPoolsMap;
}

void FlyingGameLevel::InitData(const FlyingGameLevelData& data) {
  ItemPools();
  selectedLevel = &data;
  levelName = data.LevelName();
  speed = data.Speed();
  levelIndex = data.LevelIndex();
  levelType = data.LevelType();
  requiredCollectablesToWin = data.RequiredCollectables();
}

void FlyingGameLevel::Init() {
  passedDistance = 0;
  if (selectedLevel) InitData(*selectedLevel);
}

void FlyingGameLevel::OnAspectChange(const FlyingGameCamera& camera, float cameraOffsetX, float playerOffsetX) {
  const auto [minX, maxX] = camera.GetVisibleWidthMinMax();
  if (!placed && selectedLevel) {
    placed = true;
    Object().SetPosition({camera.GetScreenSide() + START_MARGIN, 0, DEPTH});
    // Read after the move, as scrolling is measured from this spot.
    levelOffsetX = Object().Position().x;
    for (const auto& [kind, pool] : ItemPoolsMap()) {
      pool->InitPool(selectedLevel->GetItemPositions(kind), minX, maxX);
      lastItemX = std::max(lastItemX, pool->GetMaxItemPosition().x);
    }
  } else {
    for (const Ref<ItemsPoolBase>& pool : ItemPools()) pool->SetVisibleWindow(minX, maxX);
  }
  // With the last item at 40, a level offset of 12, camera 0 and player -3, the end is 40 + 10.5 +
  // 12 + 0 + 3 = 65.5.
  endLevelX = lastItemX + END_MARGIN + levelOffsetX + cameraOffsetX - playerOffsetX;
}

void FlyingGameLevel::UpdateLevel(float playerMovedDistance, float cameraOffsetX) {
  if (finished) return;
  passedDistance += playerMovedDistance;
  Vec3 position = Object().Position();
  // Worked out from the total each time, so the camera offset does not add up over frames.
  position.x = levelOffsetX - passedDistance - cameraOffsetX;
  Object().SetPosition(position);
  progress = endLevelX > 0 ? std::clamp((passedDistance + cameraOffsetX) / endLevelX, 0.f, 1.f) : 1;
  for (const Ref<ItemsPoolBase>& pool : ItemPools()) pool->UpdatePool();
  if (std::abs(progress - 1) < 0.001f) {
    progress = 1;
    // Set before the event, so a handler that calls UpdateLevel returns at the top and cannot
    // raise it twice.
    finished = true;
    OnLevelFinnished.Raise();
  }
}

CollectablesPool& FlyingGameLevel::Collectables() const { return *collectablesPool; }

int FlyingGameLevel::TotalConsumablesCount() const {
  return shieldPool->Count() + powerUpsPool->Count() + magnetsPool->Count();
}

void FlyingGameLevel::EnableCollectableGlow() { collectablesPool->EnableGlowFxForObjects = true; }

void FlyingGameLevel::ToggleCoinSpawn(bool isOn) { collectablesPool->SpawnCoins = isOn; }

std::vector<Vec2> FlyingGameLevel::GetItemPositions(ItemsType type) const {
  const Ref<ItemsPoolBase>* pool = ItemPoolsMap().Find(type);
  return pool ? (*pool)->GetItemPositions() : std::vector<Vec2>{};
}

}  // namespace MiniGames::Flying
