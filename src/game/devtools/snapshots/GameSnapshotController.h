#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/maths/Color.h"
#include "engine/base/routines/Routine.h"
#include "engine/platform/clock/DateTime.h"
#include "engine/platform/files/FileSystem.h"

namespace Quobblix::SavedDataManager {

NAMED_ENUM(SnapshotStorageType, Local, Online)

// A named copy of the whole data folder, on this device or on the snapshot service.
struct GameSnapshot {
  SnapshotStorageType storage_type = SnapshotStorageType::Local;
  // Local time.
  DateTime creation_date;
  std::string name;
  // This device: the folder, without a trailing separator. The service: where the archive is downloaded from.
  std::string path;
};

struct LoginResponse {
  std::string status;
  std::string SID;
};

// Testers keep named copies of everything the game keeps in its data folder and bring them back. Loading never
// loses the player's own files: they are set aside before anything is replaced, and a start after a load that was cut
// short puts them back. This device's snapshots and the loading are in GameSnapshotController.cpp, the service's in
// GameSnapshotControllerOnline.cpp.
class GameSnapshotController {
 public:
  struct Message {
    enum class Type { Info, Success, Warning, Error };
    std::string text;
    Type type = Type::Info;
    Color GetTextColor() const;
  };

  static constexpr const char* FOLDER_NAME_GAME_SNAPSHOTS = "game_snapshots";
  // Where a load sets the player's files aside until the snapshot's are in place.
  static constexpr const char* FOLDER_NAME_RESTORE = "game_snapshots_restore";
  // In that folder: the player's files as they were, and the file whose presence says that they must be put back.
  static constexpr const char* FOLDER_NAME_PREVIOUS = "previous";
  static constexpr const char* FILE_NAME_JOURNAL = "replacing";
  // Also in that folder: an online snapshot, unpacked, until it is loaded.
  static constexpr const char* FOLDER_NAME_DOWNLOAD = "download";
  // An upload's archive is made in a folder of this one named as the upload's own copy in the snapshots' folder, so
  // that a start after an upload cut short can remove both.
  static constexpr const char* FOLDER_NAME_UPLOADS = "game_snapshots_upload";
  // Nothing whose path below the data folder holds one of these is copied, restored or reset.
  static constexpr std::array<std::string_view, 8> files_exclude_paths = {
      "game_snapshots",     "app_config",    "games_data.json", "cache/",
      "GoogleService-Info", "vungle_cache/", "no_backup/",      ".DS_Store"};
  // What a downloaded archive may hold at most.
  static constexpr size_t LARGEST_DOWNLOAD = 64u << 20;

  static Event<>& FailedCommunicatingWithServerEvent();
  static Event<Message>& NotAuthenticatedActionEvent();
  static Event<Message>& MessageEvent();
  static Event<GameSnapshot>& OnSnapshotDeletedEvent();
  static const Message& not_authenticated_message();

  static FilePath snapshots_folder_path();
  // False for an empty name, one of blanks, "." or "..", or one with a separator or a control character.
  static bool IsPlainName(std::string_view name);
  // True for a path below the data folder that the exclusion list names.
  static bool IsExcluded(std::string_view relative);

  static void CreateSnapshot(const std::string& name, SnapshotStorageType type);
  static void Load(const GameSnapshot& snapshot);
  static void RemoveSnapshot(const GameSnapshot& snapshot);
  // Fills `into` once the list is there: at once for this device.
  static Routine GetSnapshots(SnapshotStorageType type, std::vector<GameSnapshot>* into);
  static void ResetSavedData();

  // Call at the start, before the saved data is read: puts back the player's files if a load was cut short.
  static void RecoverInterruptedLoad();
  // Call at the start too: removes what an upload to the service that was cut short left on the device.
  static void ClearUnfinishedUploads();

  static std::vector<GameSnapshot> GetLocalSnapshots();
  static std::optional<GameSnapshot> GetLocalSnapshot(const std::string& name);
  // The kept files and folders below the data folder, each folder before what it holds; links are left out.
  static std::vector<FileSystem::Entry> GetCachedFiles();
  static std::vector<FileSystem::Entry> GetSnapshotFiles(const std::string& name);
  static FilePath GetFileSnapshotLocation(const std::string& name, const FilePath& path);
  static FilePath GetFileOriginalLocation(const std::string& name, const FilePath& path);

  // The service's session, held in memory only.
  static std::string& session_token();
  static bool HasSessionToken() { return !session_token().empty(); }
  static Routine Authenticate(std::string user, std::string password, std::optional<LoginResponse>* into);

 private:
  static void CreateSnapshotLocal(const std::string& name);
  static void CreateLocalSnapshotFiles(const std::string& name);
  static void LoadLocal(const GameSnapshot& snapshot);
  // Replaces the kept files with those below `source`, the player's being set aside first. Throws FileError.
  static void ReplaceKeptFiles(const FilePath& source);
  static void ClearCachedFiles();
  static void RemoveSnapshotLocal(const GameSnapshot& snapshot);
  // After the store changed under the running game.
  static void ReadStoreAfresh();

  static Routine GetOnlineSnapshots(std::vector<GameSnapshot>* into);
  static Routine CreateSnapshotOnline(std::string name);
  static Routine LoadOnline(GameSnapshot snapshot);
  static Routine RemoveSnapshotOnline(GameSnapshot snapshot);
};

}  // namespace Quobblix::SavedDataManager
