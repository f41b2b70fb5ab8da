#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"

class Sprite;

NAMED_ENUM(MapButtonLockStates, None, KitchenDoorLocked, MermaidLocked, BeachFenceLocked, CatRoomLocked)

// What a place's button on the map wears while one thing keeps it locked.
struct MapButtonLockSprite {
  MapButtonLockStates state = MapButtonLockStates::None;
  Asset<Sprite> sprite;
  Vec2 scale{1};
  Vec2 position{0};
  Vec2 effectsPosition{0};
  Vec3 rotation{0};
  bool isAnimationEnabled = false;
  RECORD_FIELDS(state, sprite, scale, position, effectsPosition, rotation, isAnimationEnabled)
};
