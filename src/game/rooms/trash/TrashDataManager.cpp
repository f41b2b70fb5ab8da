/*
 * Reads a room's trash list from the save on the first request and keeps it in a map, so that
 * callers change one shared list by reference and then write it back.
 */
#include "game/rooms/trash/TrashDataManager.h"

#include "game/core/data/SavedDataHelper.h"

namespace {

const char* SaveKeyOf(RoomID room) {
  if (room == RoomID::Main) return "TrashList";
  if (room == RoomID::Second) return "TrashListSecondRoom";
  throw std::invalid_argument("this room has no trash");
}

}  // namespace

std::vector<TrashData>& TrashDataManager::GetRoomTrashes(RoomID room) {
  if (!roomsTrashData.contains(room)) roomsTrashData[room] = SavedDataHelper::GetFromJson<TrashList>(SaveKeyOf(room));
  return roomsTrashData[room].list;
}

void TrashDataManager::SaveRoomTrashes(RoomID room) {
  // A room whose list was never fetched makes at() throw, so GetRoomTrashes has to come first.
  SavedDataHelper::SetAsJson(SaveKeyOf(room), roomsTrashData.at(room));
}

void TrashDataManager::ClearTrashes() {
  for (const RoomID room : {RoomID::Main, RoomID::Second}) {
    std::vector<TrashData>& pieces = GetRoomTrashes(room);
    // An empty list is not written again.
    if (pieces.empty()) continue;
    pieces.clear();
    SaveRoomTrashes(room);
  }
}
