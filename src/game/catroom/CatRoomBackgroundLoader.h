#pragma once

#include "game/rooms/scenery/RoomBackgroundLoader.h"

// The cat room is small enough to be held whole: every part is loaded, wherever the room's edges are.
class CatRoomBackgroundLoader : public RoomBackgroundLoader {
 public:
  void CheckForLoad() override;
  DESIGNER_FIELDS(CatRoomBackgroundLoader, RoomBackgroundLoader)
};
