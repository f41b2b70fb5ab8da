/*
 * Names the house's rooms and areas, and pairs one of each into a destination that compares by
 * value.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(RoomID, Main, Second, CatRoom)
NAMED_ENUM(RoomAreas, Room, Kitchen, Beach)

struct RoomDestination {
  RoomID room = RoomID::Main;
  RoomAreas area = RoomAreas::Room;

  bool operator==(const RoomDestination&) const = default;
};
