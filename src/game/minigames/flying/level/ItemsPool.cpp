/*
 * Spawns the points of one kind as they enter a window along x and recycles the objects that leave
 * it. InitPool splits the points into active objects and waiting offsets; each UpdatePool then
 * retires from the front of one queue and spawns from the front of the other. Both loops stop at
 * the first item that fails their test, so they rely on points in rising x. The editor methods
 * place children directly and bypass the queues.
 */
#include "game/minigames/flying/level/ItemsPool.h"

#include <algorithm>

#include "engine/scene/building/Template.h"
#include "game/minigames/flying/level/FlyingGameObjects.h"

namespace MiniGames::Flying {

REGISTER(ItemsPoolBase)
REGISTER(CollectablesPool)
REGISTER(CoinsPool)
REGISTER(PowerUpsPool)
REGISTER(ShieldsPool)
REGISTER(MagnetsPool)
REGISTER(ObstaclesPool)
REGISTER(WindZonePool)
REGISTER(BalloonDropObstaclePool)

void ItemsPoolBase::InitPool(const std::vector<Vec2>& objectPositions, float minX, float maxX) {
  // IsVisible reads this window, so it must be set before the points are sorted into placed and
  // waiting. For a screen from -10 to 10 it runs from -15 to 15, both ends excluded: with the pool
  // at 0, a point at 12 is placed and one at 20 waits.
  SetVisibleWindow(minX, maxX);
  count = static_cast<int>(objectPositions.size());
  currentPos = Object().Position();
  for (Vec2 point : objectPositions) {
    const float x = currentPos.x + point.x;
    if (IsVisible(x)) {
      AddItem({x, currentPos.y + point.y});
    } else {
      pendingObjectPositions.push_back(point);
    }
  }
}

void ItemsPoolBase::SetVisibleWindow(float minX, float maxX) {
  minVisibleX = minX - SPAWN_OFFSET_X;
  maxVisibleX = maxX + SPAWN_OFFSET_X;
}

void ItemsPoolBase::UpdatePool() {
  currentPos = Object().Position();
  // Retiring comes before spawning, so an object put away here can serve a new point in the same
  // call.
  while (!activeObjects.empty() && !IsVisible(activeObjects.front()->Object().Position().x)) {
    activeObjects.front()->Object().SetActive(false);
    inactiveObjects.push_back(activeObjects.front());
    activeObjects.pop_front();
  }
  while (!pendingObjectPositions.empty() && IsVisible(currentPos.x + pendingObjectPositions.front().x)) {
    AddItem(Vec2(currentPos) + pendingObjectPositions.front());
    pendingObjectPositions.pop_front();
  }
}

Vec2 ItemsPoolBase::GetMaxItemPosition() const {
  // With points in rising x the back is the farthest one. It is an offset from the pool, not a
  // place in the world.
  return pendingObjectPositions.empty() ? Vec2(0) : pendingObjectPositions.back();
}

Ref<FlyingGameObjectBase> ItemsPoolBase::AddItem(Vec2 spawnPos) {
  Ref<FlyingGameObjectBase> item;
  if (!inactiveObjects.empty()) {
    item = inactiveObjects.front();
    inactiveObjects.pop_front();
    // A recycled object is moved and reset while still inactive, so it does not appear at its old
    // place or in its old state.
    item->Object().SetPosition({spawnPos, 0});
    item->Reset();
    item->Object().SetActive(true);
  } else {
    item = Instantiate<FlyingGameObjectBase>(itemTemplate, {.parent = Object(), .position = Vec3(spawnPos, 0)});
    // Checked before CollectablesPool can call SetCoinState, after which a balloon reports itself
    // as a Coin.
    if (item->Type() != Type()) throw BadContent(Object().Path() + " holds " + EnumName(item->Type()));
  }
  activeObjects.push_back(item);
  return item;
}

std::vector<Vec2> ItemsPoolBase::GetItemPositions() const {
  std::vector<Vec2> positions;
  // Reads the children rather than the queues, because AddItems does not enter its objects there.
  for (const Ref<GameObject>& child : Object().Children()) {
    if (child->IsActiveSelf() && child->GetComponent<FlyingGameObjectBase>()) positions.emplace_back(child->Position());
  }
  std::ranges::sort(positions, {}, &Vec2::x);
  return positions;
}

void ItemsPoolBase::ClearPool() {
  activeObjects.clear();
  inactiveObjects.clear();
  pendingObjectPositions.clear();
  for (const Ref<GameObject>& child : Object().Children()) child->DestroyNow();
}

void ItemsPoolBase::InitPoolEditor(const std::vector<Vec2>& objectPositions) {
  ClearPool();
  AddItems(objectPositions);
}

// Each at the pool's place and its offset, nothing waiting: a level laid out whole for its author.
void ItemsPoolBase::AddItems(const std::vector<Vec2>& objectPositions) {
  currentPos = Object().Position();
  for (Vec2 point : objectPositions) {
    Instantiate<FlyingGameObjectBase>(itemTemplate,
                                      {.parent = Object(), .position = Vec3(Vec2(currentPos) + point, 0)});
  }
}

Ref<FlyingGameObjectBase> CollectablesPool::AddItem(Vec2 spawnPos) {
  const Ref<FlyingGameObjectBase> item = ItemsPoolBase::AddItem(spawnPos);
  const Ref<FlyingGameCollectable> balloon = item.As<FlyingGameCollectable>();
  // Applied at every spawn, since Reset turns a recycled coin back into a balloon. A change of
  // flag does not touch balloons already placed, and coins take precedence over the glow.
  if (balloon && SpawnCoins) {
    balloon->SetCoinState();
  } else if (balloon && EnableGlowFxForObjects) {
    balloon->EnableGlow();
  }
  return item;
}

}  // namespace MiniGames::Flying
