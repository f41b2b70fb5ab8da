/*
 * Starts the second room, lifting the loading screen last, and keeps RoomBase's behaviour but for
 * limits on the room's width and left edge.
 */
#include "game/rooms/SecondRoom.h"

#include "engine/render/Sprite.h"

REGISTER(SecondRoom)

void SecondRoom::OnLoaded() {
  RoomBase::OnLoaded();
  if (RestricedAreas().empty()) throw BadContent("restricedAreas must begin with the kitchen's strip");
}

void SecondRoom::OnStart() {
  RoomBase::OnStart();
  GameStarted();
  HideLoadingScreen();
}

void SecondRoom::SetRoomAreaData() { RoomBase::SetRoomAreaData(); }

Vec2 SecondRoom::GetRoomWidth(bool includeRoomExtensions) const {
  return LimitToMaxSize(RoomBase::GetRoomWidth(includeRoomExtensions));
}

void SecondRoom::ExtendRoom(bool includeRoomExtensions) {
  RoomBase::ExtendRoom(includeRoomExtensions);
  // Must follow the base call, whose result it corrects: the left edge stays between the walkable
  // bound and 0, so an edge at 2 becomes 0.
  SetRoomEdgeLeftWithoutExt(std::clamp(RoomEdgeLeftWithoutExt(), WALKABLE_ROOM_BOUND_LEFT, 0.f));
}

void SecondRoom::OnItemLoaded(UnlockableItem& item) { RoomBase::OnItemLoaded(item); }

bool SecondRoom::ShouldLoadSpecialItem(const SpecialUnlockableToyData&) const { return false; }
