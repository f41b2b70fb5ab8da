#include "playtest/soak/PowerCut.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <map>
#include <random>
#include <regex>
#include <thread>

#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/FileSystem.h"
#include "engine/platform/zip/Zip.h"
#include "game/devtools/console/ContentSavedData.h"
#include "game/devtools/snapshots/GameSnapshotController.h"
#include "game/storage/SavedData.h"
#include "game/storage/SavedDataFile.h"
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/game/SnapshotService.h"
#include "playtest/inspect/Finder.h"
#include "playtest/soak/Monkey.h"

namespace Playtest {
namespace {

constexpr double GRACE_SECONDS = 1;
constexpr double LONGEST_LEAD_SECONDS = 10;
constexpr int LONGEST_FUSE_MICROSECONDS = 20'000;
constexpr const char* LEDGER_FILE = "ledger";
constexpr const char* PLAYER_KEY = "player_id";
constexpr const char* NO_VALUE = "(no such key)";

// Writes down each change as `FRAME "KEY" "VALUE"`.
class Ledger {
 public:
  explicit Ledger(const std::filesystem::path& path) : file(path) {}

  void Note(int frame, const Quobblix::SavedPairs& pairs) {
    for (const auto& [key, value] : pairs) Note(frame, key, value);
    for (const auto& [key, value] : known) {
      if (!pairs.Find(key)) Note(frame, key, NO_VALUE);
    }
    file << "\n" << frame << R"( "" "")" << std::flush;
  }

 private:
  void Note(int frame, const std::string& key, const std::string& value) {
    const auto [entry, isNew] = known.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    file << "\n" << frame << ' ' << std::quoted(key) << ' ' << std::quoted(value);
  }

  std::ofstream file;
  std::map<std::string, std::string> known;
};

struct Change {
  int frame = 0;
  std::string value;
};

void LightFuse(Play& play, std::chrono::microseconds length) {
  play.progress.outcome = Progress::Outcome::AwaitsPowerCut;
  std::thread([length] {
    std::this_thread::sleep_for(length);
    std::raise(SIGKILL);
  }).detach();
}

// The disk, until its Nth change: then the process is killed before that change, or halfway through it for a write,
// as the power going would leave it.
class FusedDisk : public FileSystem {
 public:
  // With `fromJournal`, only the changes once a load's journal is in place count: those that a start must undo.
  FusedDisk(int fuse, Progress& progress, bool fromJournal = false)
      : fuse(fuse), progress(progress), counting(!fromJournal) {}

  int Changes() const { return changes; }

  void Write(const FilePath& path, std::string_view bytes) override {
    if (Burns()) {
      FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
      Die();
    }
    FileSystem::Write(path, bytes);
  }
  void Append(const FilePath& path, std::string_view bytes) override {
    if (Burns()) {
      FileSystem::Append(path, bytes.substr(0, bytes.size() / 2));
      Die();
    }
    FileSystem::Append(path, bytes);
  }
  void Delete(const FilePath& path) override {
    if (Burns()) Die();
    FileSystem::Delete(path);
  }
  void CreateFolder(const FilePath& path) override {
    if (Burns()) Die();
    FileSystem::CreateFolder(path);
  }
  void Rename(const FilePath& from, const FilePath& to) override {
    if (Burns()) Die();
    FileSystem::Rename(from, to);
    if (to.filename() == Quobblix::SavedDataManager::GameSnapshotController::FILE_NAME_JOURNAL) counting = true;
  }
  void DeleteTree(const FilePath& folder) override {
    if (Burns()) Die();
    FileSystem::DeleteTree(folder);
  }

 private:
  void Link(const FilePath& from, const FilePath& to) override {
    if (Burns()) Die();
    FileSystem::Link(from, to);
  }

  bool Burns() { return counting && ++changes == fuse; }
  [[noreturn]] void Die() {
    progress.outcome = Progress::Outcome::AwaitsPowerCut;
    std::raise(SIGKILL);
    for (;;) std::this_thread::yield();
  }

  const int fuse;
  std::atomic<int> changes = 0;
  Progress& progress;
  std::atomic<bool> counting;
};

// The files and folders below the data folder that a load copies, deletes or moves, with those of the snapshot.
int KeptFiles(const FilePath& snapshot) {
  FileSystem& disk = *FileSystem::Current();
  return static_cast<int>(Quobblix::SavedDataManager::GameSnapshotController::GetCachedFiles().size() +
                          disk.ListTree(snapshot).size());
}

// The files of an online snapshot, as its load will unpack them, from the archive that the service keeps.
FilePath Unpacked(const Play& play, const std::string& url) {
  const std::filesystem::path archive = SnapshotService::ArchiveAt(play.SnapshotServiceFolder(), url);
  if (archive.empty() || !std::filesystem::exists(archive)) {
    throw PlayFailure("an online snapshot of the service that the play stands in for", url);
  }
  const FilePath folder = play.scratchFolder / "online-snapshot";
  std::filesystem::remove_all(folder);
  Zip::Unpack(FilePath(archive), folder);
  return folder;
}

// The files below the folder with their bytes, named relative to it, but for the saved data's and the preferences'
// own, which every start writes anew, and the snapshots.
std::map<std::string, std::string> FilesApartFromTheStore(const FilePath& folder) {
  using Quobblix::SavedDataManager::GameSnapshotController;
  std::map<std::string, std::string> files;
  for (const FileSystem::Entry& entry : FileSystem::Current()->ListTree(folder)) {
    const std::string name = entry.path.lexically_relative(folder).string();
    if (entry.kind != FileSystem::Entry::File || GameSnapshotController::IsExcluded(name)) continue;
    if (name.starts_with("saved_data") || name.starts_with("preferences")) continue;
    files[name] = FileSystem::Current()->Read(entry.path);
  }
  return files;
}

}  // namespace

void CutPowerInLoad(Play& play, const Target& loadButton, bool whileReplacing) {
  using Quobblix::SavedDataManager::SnapshotStorageType;
  using Quobblix::Utils::Debug::Console::SavedDataSnapshotEntry;
  play.RunningGame();
  std::mt19937 chance(play.options.seed + play.progress.frames);
  Ledger ledger(play.scratchFolder / LEDGER_FILE);
  ledger.Note(0, Quobblix::SavedDataFile(play.options.dataFolder).GetSavedData());
  play.afterFrame = [&] { ledger.Note(play.progress.frames, SavedData::All()); };
  // What the file holds by the tap is all that the game had a second before it.
  play.Frames(FramesIn(GRACE_SECONDS + 0.1));

  const Ref<GameObject> button = RequireObject(loadButton);
  const Ref<SavedDataSnapshotEntry> entry = button->GetComponentInParent<SavedDataSnapshotEntry>();
  if (!entry) throw PlayFailure("the load button of a snapshot", loadButton.text);
  const bool online = entry->GetSnapshot().storage_type == SnapshotStorageType::Online;
  const FilePath snapshot = online ? Unpacked(play, entry->GetSnapshot().path) : FilePath(entry->GetSnapshot().path);
  // A load sets every kept file aside, brings the snapshot's in and clears up: some changes of each. The fuse burns
  // at one of them, or now and then once the load is over. Once the journal is written, what is left is to clear the
  // player's files away and move the snapshot's in.
  const int estimate = whileReplacing ? KeptFiles(snapshot) + 4 : 6 * KeptFiles(snapshot) + 20;
  const int fuse = std::uniform_int_distribution(1, whileReplacing ? estimate : estimate + estimate / 5)(chance);
  const auto disk = std::make_shared<FusedDisk>(fuse, play.progress, whileReplacing);
  const std::shared_ptr<FileSystem> before = FileSystem::Current();
  play.journal.Note(fmt::format("(the disk dies at its change {} of about {} in the {} load{})", fuse, estimate,
                                online ? "online" : "local", whileReplacing ? ", counted from its journal" : ""));

  // From the tap on, the snapshot's game is as good an outcome as the player's own.
  ledger.Note(play.progress.frames, Quobblix::SavedDataFile(snapshot).GetSavedData());
  FileSystem::Use(disk);
  try {
    play.hand.Tap(Aim(loadButton));
    // A download comes within a frame or two from the service that the play stands in for.
    play.Frames(FramesIn(online ? 1 : 0.5));
  } catch (...) {
    FileSystem::Use(before);
    play.afterFrame = nullptr;
    throw;
  }
  FileSystem::Use(before);
  play.journal.Note(fmt::format("(the load made {} changes on the disk)", disk->Changes()));
  LightFuse(play, std::chrono::microseconds(chance() % 3'000'000));
  for (;;) play.Frame();
}

void CutPowerInUpload(Play& play, const Target& sendButton) {
  using Quobblix::SavedDataManager::GameSnapshotController;
  play.RunningGame();
  std::mt19937 chance(play.options.seed + play.progress.frames);
  Ledger ledger(play.scratchFolder / LEDGER_FILE);
  ledger.Note(0, Quobblix::SavedDataFile(play.options.dataFolder).GetSavedData());
  play.afterFrame = [&] { ledger.Note(play.progress.frames, SavedData::All()); };
  play.Frames(FramesIn(GRACE_SECONDS + 0.1));

  // An upload makes its staging folder, copies each kept file and folder into a snapshot of its own, and once the
  // service has answered removes both; the game's own save comes first.
  const int estimate = static_cast<int>(GameSnapshotController::GetCachedFiles().size()) + 8;
  const int fuse = std::uniform_int_distribution(1, estimate + estimate / 5)(chance);
  play.journal.Note(fmt::format("(the disk dies at its change {} of about {} in the upload)", fuse, estimate));
  const auto disk = std::make_shared<FusedDisk>(fuse, play.progress);
  const std::shared_ptr<FileSystem> before = FileSystem::Current();
  FileSystem::Use(disk);
  try {
    RequireObject(sendButton);
    play.hand.Tap(Aim(sendButton));
    // The service that the play stands in for answers within a frame or two.
    play.Frames(FramesIn(1));
  } catch (...) {
    FileSystem::Use(before);
    play.afterFrame = nullptr;
    throw;
  }
  FileSystem::Use(before);
  play.journal.Note(fmt::format("(the upload made {} changes on the disk)", disk->Changes()));
  LightFuse(play, std::chrono::microseconds(chance() % 1'000'000));
  for (;;) play.Frame();
}

void CutPowerAtStart(Play& play) {
  using Quobblix::SavedDataManager::GameSnapshotController;
  if (play.IsRunning()) throw PlayFailure("a game that is not running", "a running one");
  std::mt19937 chance(play.options.seed + play.progress.frames);
  const FilePath restore = play.options.dataFolder / GameSnapshotController::FOLDER_NAME_RESTORE;
  const bool rollsBack = std::filesystem::exists(restore / GameSnapshotController::FILE_NAME_JOURNAL);
  // Putting a load's files back deletes what the load left, copies each one set aside into its folder, and then
  // clears the journal and the folder that held them. A start with nothing to put back writes a few of its files.
  const auto count = [](const FilePath& folder) {
    int files = 0;
    for (const FileSystem::Entry& entry : FileSystem::Current()->ListTree(folder)) {
      const std::string name = entry.path.lexically_relative(folder).string();
      files += entry.kind == FileSystem::Entry::File && !GameSnapshotController::IsExcluded(name) ? 1 : 0;
    }
    return files;
  };
  const int estimate =
      rollsBack ? count(play.options.dataFolder) + 2 * count(restore / GameSnapshotController::FOLDER_NAME_PREVIOUS) + 4
                : 2 * count(play.options.dataFolder) + 10;
  const int fuse = std::uniform_int_distribution(1, estimate + estimate / 5)(chance);
  play.journal.Note(fmt::format(
      "({}: the disk dies at its change {} of about {})",
      rollsBack ? "the start rolls back a load cut short" : "a start with nothing to roll back", fuse, estimate));
  const auto disk = std::make_shared<FusedDisk>(fuse, play.progress);
  const std::shared_ptr<FileSystem> before = FileSystem::Current();
  FileSystem::Use(disk);
  play.Launch("");
  if (FileSystem::Current() != disk) throw PlayFailure("the disk with its fuse in use at the start", "another one");
  play.Frames(FramesIn(GRACE_SECONDS));
  FileSystem::Use(before);
  play.journal.Note(fmt::format("(the start made {} changes on the disk)", disk->Changes()));
  LightFuse(play, std::chrono::microseconds(chance() % 1'000'000));
  for (;;) play.Frame();
}

void CutPower(Play& play, bool stays) {
  play.RunningGame();
  std::mt19937 chance(play.options.seed + play.progress.frames);
  const int fuseFrame =
      play.progress.frames + FramesIn(std::uniform_real_distribution(GRACE_SECONDS, LONGEST_LEAD_SECONDS)(chance));
  const std::chrono::microseconds fuse(chance() % LONGEST_FUSE_MICROSECONDS);

  Ledger ledger(play.scratchFolder / LEDGER_FILE);
  ledger.Note(0, Quobblix::SavedDataFile(play.options.dataFolder).GetSavedData());
  play.afterFrame = [&] {
    ledger.Note(play.progress.frames, SavedData::All());
    if (play.progress.frames == fuseFrame) LightFuse(play, fuse);
  };
  try {
    MonkeyUntilTheEnd(play, stays);
  } catch (...) {
    play.afterFrame = nullptr;
    throw;
  }
  LightFuse(play, {});
  for (;;) std::this_thread::yield();
}

void CheckNothingLost(Play& play) {
  using Quobblix::SavedDataManager::GameSnapshotController;
  // Read before the launch, which has values of its own to write. A load of a snapshot that was cut off half-way
  // leaves the player's files set aside, and the start must put them back: they are what is expected.
  const FilePath restore = play.options.dataFolder / GameSnapshotController::FOLDER_NAME_RESTORE;
  const bool loadCutShort = std::filesystem::exists(restore / GameSnapshotController::FILE_NAME_JOURNAL);
  const Quobblix::SavedPairs kept =
      Quobblix::SavedDataFile(loadCutShort ? restore / GameSnapshotController::FOLDER_NAME_PREVIOUS
                                           : play.options.dataFolder)
          .GetSavedData();
  if (loadCutShort) play.journal.Note("(a load was cut short: the player's own files are expected back)");
  const std::map<std::string, std::string> setAside =
      loadCutShort ? FilesApartFromTheStore(restore / GameSnapshotController::FOLDER_NAME_PREVIOUS)
                   : std::map<std::string, std::string>();
  play.Launch("");
  if (std::filesystem::exists(restore)) throw PlayFailure("the set-aside files cleared away at the start", "there");
  // Nor is anything of an upload cut short left: its staging folder, or its copy among the snapshots, named as a GUID.
  if (std::filesystem::exists(play.options.dataFolder / GameSnapshotController::FOLDER_NAME_UPLOADS)) {
    throw PlayFailure("an upload's staging cleared away at the start", "there");
  }
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  const FilePath snapshots = play.options.dataFolder / GameSnapshotController::FOLDER_NAME_GAME_SNAPSHOTS;
  if (std::filesystem::is_directory(snapshots)) {
    for (const FileSystem::Entry& entry : FileSystem::Current()->ListFolder(snapshots)) {
      const std::string name = entry.path.filename().string();
      if (std::regex_match(name, guid)) throw PlayFailure("no upload's copy among the snapshots", name);
    }
  }
  // The pictures, masks and the rest come back byte for byte; the store's own files are judged by their pairs below.
  const std::map<std::string, std::string> back = FilesApartFromTheStore(play.options.dataFolder);
  for (const auto& [name, bytes] : setAside) {
    const auto found = back.find(name);
    if (found == back.end()) throw PlayFailure(name + " back in the data folder", "none");
    if (found->second != bytes) throw PlayFailure(name + " back as it was", "other bytes");
  }

  std::ifstream file(play.scratchFolder / LEDGER_FILE);
  if (!file) throw PlayFailure("a `power-cut` before this", "none");
  std::map<std::string, std::vector<Change>> histories;
  Change change;
  int lastFrame = 0;
  for (std::string key; file >> change.frame >> std::quoted(key) >> std::quoted(change.value);) {
    lastFrame = change.frame;
    if (!key.empty()) histories[key].push_back(change);
  }

  for (const auto& [key, history] : histories) {
    const auto recent = std::ranges::lower_bound(history, lastFrame - FramesIn(GRACE_SECONDS), {}, &Change::frame);
    if (recent == history.begin()) continue;
    const auto due = std::prev(recent);
    const std::string found = key == PLAYER_KEY ? SavedData::GetString(key, NO_VALUE) : kept.GetOr(key, NO_VALUE);
    const auto isFound = [&found](const Change& each) { return each.value == found; };
    if (std::any_of(due, history.end(), isFound)) continue;
    // The file may have missed it where the preferences, its mirror, kept it: the game takes it from there.
    const std::string mirrored = SavedData::GetJSON(key, NO_VALUE);
    if (std::any_of(due, history.end(), [&](const Change& each) { return each.value == mirrored; })) {
      play.journal.Note(fmt::format("({} came back from the mirror, where the file had {})", key, found));
      continue;
    }
    // A value that was never noted comes from the cut's own frame.
    if (found == NO_VALUE || key == PLAYER_KEY || std::any_of(history.begin(), due, isFound)) {
      throw PlayFailure(fmt::format("{} = {}", key, due->value), found);
    }
  }
}

}  // namespace Playtest
