#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "game/devtools/snapshots/GameSnapshotController.h"

// What the controller's two halves, this device's snapshots and the service's, have in common.
namespace Quobblix::SavedDataManager::SnapshotsShared {

struct Events : Singleton<Events> {
  Event<> failed;
  Event<GameSnapshotController::Message> notAuthenticated;
  Event<GameSnapshotController::Message> message;
  Event<GameSnapshot> deleted;
  std::string token;
  // Ends the hold on the store once the scene that was open has gone.
  bool waitingForScene = false;
};

void Raise(std::string text, GameSnapshotController::Message::Type type);
// Where a load sets the player's files aside, and an online snapshot waits unpacked.
FilePath RestoreFolder();
std::string Relative(const FilePath& path, const FilePath& base);

}  // namespace Quobblix::SavedDataManager::SnapshotsShared
