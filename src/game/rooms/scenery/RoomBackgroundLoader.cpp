/*
 * Loads parts by comparing their ends with the room's current edges, and drops them all together
 * on leaving or on the change to winter.
 */
#include "game/rooms/scenery/RoomBackgroundLoader.h"

#include "game/rooms/core/RoomBase.h"
#include "game/rooms/scenery/RoomBackgroundPart.h"

REGISTER(RoomBackgroundLoader)

void RoomBackgroundLoader::CheckForLoad() {
  const RoomBase& room = RoomBase::Instance();
  const auto isInside = [&room](float x) { return room.RoomEdgeLeft() < x && x < room.RoomEdgeRight(); };
  for (const Ref<RoomBackgroundPart>& part : backgroundsToLoad) {
    const Vec2 ends = part->Bounds();
    // Loaded parts are skipped, so repeated calls are cheap.
    if (!part->IsLoaded() && (isInside(ends.x) || isInside(ends.y))) part->LoadSprite(isSnowBackgroundUnlocked);
  }
}

void RoomBackgroundLoader::UnloadAllBackgrounds() {
  if (assetsUnloaded) return;
  UnloadParts();
  assetsUnloaded = true;
}

void RoomBackgroundLoader::LoadSnowBackground() {
  isSnowBackgroundUnlocked = true;
  // Must come before CheckForLoad, which would otherwise pass over parts still showing their plain
  // picture.
  UnloadParts();
  CheckForLoad();
}

void RoomBackgroundLoader::UnloadParts() {
  for (const Ref<RoomBackgroundPart>& part : backgroundsToLoad) part->UnloadSprite();
}
