/*
 * Checks a destination's record when it is loaded, and loads and releases the two pictures of its
 * map button on request.
 */
#include "game/rooms/core/RoomAreaData.h"

#include <set>

#include "engine/render/sprites/Sprite.h"
#include "game/creatures/babies/EggSpawnPositionsData.h"

REGISTER(RoomAreaData)

void RoomAreaData::OnLoaded() {
  // Equal ends are refused too, so bounds left at zero do not pass.
  if (initialRoomBounds.x >= initialRoomBounds.y) throw BadContent("initialRoomBounds must run from left to right");
  std::set<MapButtonLockStates> states;
  for (const MapButtonLockSprite& lock : lockSprites) {
    if (!states.insert(lock.state).second) throw BadContent("lockSprites holds " + EnumName(lock.state) + " twice");
  }
}

Asset<Sprite> RoomAreaData::LoadInnerButtonSprite() {
  return innerButtonSprite = Resources::Load<Sprite>(innerButtonSpritePath);
}

Asset<Sprite> RoomAreaData::LoadBorderSprite() { return borderSprite = Resources::Load<Sprite>(borderSpritePath); }

void RoomAreaData::UnloadButtonSprites() {
  // The member is emptied first, so the record no longer holds a picture that is being unloaded.
  Resources::Unload(std::exchange(innerButtonSprite, {}));
  Resources::Unload(std::exchange(borderSprite, {}));
}
