#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/rooms/core/RoomID.h"
#include "game/rooms/hud/map/MapButtonLockSprite.h"

class EggSpawnPositionsData;

// One place that the player can go to: how it opens, and how the map shows it.
class RoomAreaData : public Resource {
 public:
  RoomDestination Room() const { return {room, area}; }
  // A room's own areas have both; a place without eggs, as the cat room is, none.
  const Asset<EggSpawnPositionsData>& EggPositionsData() const { return eggPositionsData; }
  const Asset<EggSpawnPositionsData>& SpecialEggPositionsData() const { return specialEggPositionsData; }
  // Whether the map offers it. A place whose scene is not finished yet is left off, so that no button leads to it.
  bool IsShownOnMap() const { return shownOnMap; }
  void SetShownOnMap(bool value) { shownOnMap = value; }
  Vec2 InitialRoomBounds() const { return initialRoomBounds; }
  float CoinsGiftSpawnPosition() const { return coinsGiftSpawnPosition; }
  float InitialCameraPosition() const { return initialCameraPosition; }
  // Where a visit's first view stands for a view so wide: as far right of `initialCameraPosition` as keeps its left
  // edge from cutting into what lies beyond `initialViewLeft`.
  float InitialCameraPosition(float halfWidth) const {
    return std::max(initialCameraPosition, initialViewLeft + halfWidth);
  }

  // Each state occurs at most once.
  const std::vector<MapButtonLockSprite>& LockSprites() const { return lockSprites; }
  // The map's pictures are held only while it needs them.
  Asset<Sprite> LoadInnerButtonSprite();
  Asset<Sprite> LoadBorderSprite();
  void UnloadButtonSprites();

  void OnLoaded() override;

 private:
  RoomID room = RoomID::Main;
  RoomAreas area = RoomAreas::Room;
  OptionalAsset<EggSpawnPositionsData> eggPositionsData;
  OptionalAsset<EggSpawnPositionsData> specialEggPositionsData;
  Vec2 initialRoomBounds{0};
  float coinsGiftSpawnPosition = 6.5f;
  float initialCameraPosition = 0;
  float initialViewLeft = -std::numeric_limits<float>::infinity();
  std::string borderSpritePath;
  std::string innerButtonSpritePath;
  std::vector<MapButtonLockSprite> lockSprites;
  bool shownOnMap = true;

  Asset<Sprite> borderSprite;
  Asset<Sprite> innerButtonSprite;
  DESIGNER_FIELDS(RoomAreaData, Resource, room, area, eggPositionsData, specialEggPositionsData, initialRoomBounds,
                  coinsGiftSpawnPosition, initialCameraPosition, initialViewLeft, borderSpritePath,
                  innerButtonSpritePath, lockSprites, shownOnMap)
};
