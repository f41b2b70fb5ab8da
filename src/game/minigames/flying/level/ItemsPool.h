#pragma once

#include <deque>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/minigames/flying/level/FlyingGameLevelData.h"

class Template;

namespace MiniGames::Flying {

class FlyingGameObjectBase;

// Brings one kind of a level's things to life as they come within the window around the screen, and puts away those
// that have left it behind, to use again. It keeps the points in the level's order, so only the next one can be due.
class ItemsPoolBase : public Component {
 public:
  // The window reaches this far past each side of the screen.
  static constexpr float SPAWN_OFFSET_X = 5;

  virtual ItemsType Type() const = 0;
  int Count() const { return count; }

  // Places what is in the window now and keeps the rest waiting. Call it once a level: what is there stays.
  void InitPool(const std::vector<Vec2>& objectPositions, float minX, float maxX);
  // The window moves; what lies and waits does not.
  void SetVisibleWindow(float minX, float maxX);
  void UpdatePool();
  // The last point still waiting, or zero when none is.
  Vec2 GetMaxItemPosition() const;

  // For a level editor: what is placed now, in rising x.
  std::vector<Vec2> GetItemPositions() const;
  void ClearPool();
  void InitPoolEditor(const std::vector<Vec2>& objectPositions);
  void AddItems(const std::vector<Vec2>& objectPositions);

  const std::deque<Ref<FlyingGameObjectBase>>& ActiveObjects() const { return activeObjects; }
  const std::deque<Vec2>& PendingPositions() const { return pendingObjectPositions; }
  int ActiveCount() const { return static_cast<int>(activeObjects.size()); }
  int PendingCount() const { return static_cast<int>(pendingObjectPositions.size()); }

 protected:
  virtual Ref<FlyingGameObjectBase> AddItem(Vec2 spawnPos);

 private:
  bool IsVisible(float x) const { return x > minVisibleX && x < maxVisibleX; }

  Asset<Template> itemTemplate;

  std::deque<Ref<FlyingGameObjectBase>> activeObjects;
  std::deque<Ref<FlyingGameObjectBase>> inactiveObjects;
  std::deque<Vec2> pendingObjectPositions;
  float minVisibleX = 0;
  float maxVisibleX = 0;
  Vec2 currentPos{0};
  int count = 0;
  DESIGNER_FIELDS(ItemsPoolBase, Component, itemTemplate)
  SHOWN_STATE(count, ActiveCount(), PendingCount())
};

// Balloons: they come as coins once the meter is full, and glow in the bonus run.
class CollectablesPool : public ItemsPoolBase {
 public:
  ItemsType Type() const override { return ItemsType::Collectable; }
  bool SpawnCoins = false;
  bool EnableGlowFxForObjects = false;

 protected:
  Ref<FlyingGameObjectBase> AddItem(Vec2 spawnPos) override;
  DESIGNER_FIELDS(CollectablesPool, ItemsPoolBase)
  SHOWN_STATE(SpawnCoins, EnableGlowFxForObjects)
};

#define FLYING_POOL(NAME, KIND)                                 \
  class NAME : public ItemsPoolBase {                           \
   public:                                                      \
    ItemsType Type() const override { return ItemsType::KIND; } \
    DESIGNER_FIELDS(NAME, ItemsPoolBase)                        \
  };
FLYING_POOL(CoinsPool, Coin)
FLYING_POOL(PowerUpsPool, PowerUp)
FLYING_POOL(ShieldsPool, Shield)
FLYING_POOL(MagnetsPool, Magnet)
FLYING_POOL(ObstaclesPool, Obstacle)
FLYING_POOL(WindZonePool, WindArea)
FLYING_POOL(BalloonDropObstaclePool, BalloonDropObstacle)
#undef FLYING_POOL

}  // namespace MiniGames::Flying
