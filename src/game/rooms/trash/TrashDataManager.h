#pragma once

#include <map>

#include "engine/base/Singleton.h"
#include "game/rooms/core/RoomID.h"
#include "game/rooms/trash/TrashData.h"

// The saved trash of the main and the second room; no other has any.
class TrashDataManager : public Singleton<TrashDataManager> {
 public:
  // Read once in a run. Change it in place, then save.
  std::vector<TrashData>& GetRoomTrashes(RoomID room);
  void SaveRoomTrashes(RoomID room);
  void ClearTrashes();

 private:
  std::map<RoomID, TrashList> roomsTrashData;
};
