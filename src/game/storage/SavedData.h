#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Singleton.h"
#include "engine/platform/Workers.h"
#include "game/storage/SavedDataFile.h"

namespace Quobblix {

// What the store knows about this player and this run.
struct Session {
  std::string player_id;
  bool first_run = false;
  int session_num = 1;
  // Seconds, over all sessions.
  double total_play_time = 0;
  // Unix seconds.
  double first_launch_timestamp = 0;
  int first_launch_version_code = 0;
  int last_launch_version_code = 0;
};

// The player's progress: texts by key. Every change is mirrored in the preferences, which stand in when the files
// are lost, and reaches the disk a second later. Any operation loads the store if Init has not run yet.
class SavedData : public Singleton<SavedData> {
 public:
  // Starts a session from what is on the disk, once all queued writes are there.
  static void Init();
  static void Update();

  static const Session& CurrentSession() { return Loaded().session; }

  static const SavedPairs& All() { return Loaded().pairs; }
  static bool HasKey(const std::string& key) { return Find(key).has_value(); }
  static std::optional<std::string> Find(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static int GetInt(const std::string& key, int fallback = 0);
  static double GetDouble(const std::string& key, double fallback = 0);
  static std::string GetJSON(const std::string& key, const std::string& fallback = {});

  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetDouble(const std::string& key, double value);
  static void SetJSON(const std::string& key, const std::string& json);
  static void DeleteKey(const std::string& key);
  // Deletes the files and every preference.
  static void Clear();
  // From now until the process ends nothing more is stored, so that a quit right after Clear leaves nothing behind.
  static void Seal() { Instance().sealed = true; }
  static bool IsSealed() { return Instance().sealed; }
  // While held, changes are dropped: the game on screen keeps what it had, and the store and the files keep theirs.
  static void Hold(bool value) { Instance().held = value; }
  static bool IsHeld() { return Instance().held; }

  // Queues a write; it does not wait for the disk.
  static void Save();
  // Writes `pairs` in place of the store's own and takes over their session. False when they describe none.
  static bool Save(const SavedPairs& pairs);
  // Queues a copy into an existing folder inside the data folder.
  static void Export(const std::string& subFolder);

  static void SetAutosaveTimeout(double seconds) { Instance().autosave_timeout = seconds; }
  // Raised with the cause when a start had to take the player's data from the mirror or from the files found here:
  // the services report it.
  Event<std::string> onRecovered;
  static void SetAutosaveState(bool enabled) { Instance().autosave_enabled = enabled; }

 private:
  static SavedData& Loaded();

  FilePath RecallFilePath();
  void TakeNewerMirror(bool fromMainFile);
  void ResumePlayer(const FilePath& expectedFile);
  void CreatePlayer();
  void SaveWithSession(const SavedPairs& content);
  void SaveToFile(std::string text, const std::string& subFolder);
  void ReportEndedWrites();
  void SendError(const std::string& message);
  void SetModified();

  Session session;
  SavedPairs pairs;
  bool initialized = false;
  bool sealed = false;
  bool held = false;
  bool has_modifications = false;
  double time_since_first_modification = 0;
  double autosave_timeout = 1;
  bool autosave_enabled = true;
  int error_counter = 0;
  std::string last_write_failure;
  // Each yields the damage that it found.
  std::deque<WorkerTask<std::vector<std::string>>> pending_saves;
};

}  // namespace Quobblix

using Quobblix::SavedData;
