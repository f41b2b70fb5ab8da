/*
 * Copies the player's stored files into named snapshot folders and puts such a copy back in their
 * place. Local requests run at once, online ones as routines on the shared Events instance, which
 * also carries the messages to listeners. A load first gathers the old and the new files in a
 * restore folder, and a journal file there marks the time in which the stored files may be a
 * mixture; a failure or the next start then rolls back to the old ones. After a load or a reset,
 * ReadStoreAfresh brings the running game in line with the disk.
 */
#include "game/devtools/snapshots/GameSnapshotController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Workers.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/core/data/DataManagers.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/devtools/snapshots/SnapshotsShared.h"
#include "game/storage/SavedData.h"

namespace Quobblix::SavedDataManager {

namespace SnapshotsShared {

void Raise(std::string text, GameSnapshotController::Message::Type type) {
  Events::Instance().message.Raise({std::move(text), type});
}

FilePath RestoreFolder() { return DataFolder::Path() / GameSnapshotController::FOLDER_NAME_RESTORE; }

// Works on the text of the paths alone, so neither has to exist: "data/a/b.txt" relative to "data"
// gives "a/b.txt".
std::string Relative(const FilePath& path, const FilePath& base) { return path.lexically_relative(base).string(); }

}  // namespace SnapshotsShared

using namespace SnapshotsShared;

namespace {

using Entry = FileSystem::Entry;
using Type = GameSnapshotController::Message::Type;

// Written once the player's files are set aside and the snapshot's are ready: from then on until it goes, a start
// puts the player's back.
constexpr const char* JOURNAL = GameSnapshotController::FILE_NAME_JOURNAL;
constexpr const char* INCOMING = "incoming";
constexpr const char* PREVIOUS = GameSnapshotController::FOLDER_NAME_PREVIOUS;

// The files below `folder`, named relative to it, that a load may take: no link, nothing excluded.
std::vector<std::string> FilesBelow(const FilePath& folder) {
  std::vector<std::string> files;
  for (const Entry& entry : FileSystem::Current()->ListTree(folder)) {
    // Relative names let one list serve for the source, the restore folder and the data folder,
    // and put the exclusions to the same form of path in each.
    const std::string relative = Relative(entry.path, folder);
    if (entry.kind == Entry::File && !GameSnapshotController::IsExcluded(relative)) files.push_back(relative);
  }
  return files;
}

void CopyFiles(const FilePath& from, const std::vector<std::string>& files, const FilePath& to) {
  FileSystem& disk = *FileSystem::Current();
  for (const std::string& file : files) {
    disk.CreateFolder((to / file).parent_path());
    disk.Copy(from / file, to / file);
  }
}

// Deletes files only; their folders stay behind, possibly empty.
void DeleteKeptFiles() {
  FileSystem& disk = *FileSystem::Current();
  for (const Entry& entry : GameSnapshotController::GetCachedFiles()) {
    if (entry.kind == Entry::File) disk.Delete(entry.path);
  }
}

// Puts the files set aside back in place of whatever a cut-short load left.
void RollBack() {
  FileSystem& disk = *FileSystem::Current();
  const FilePath previous = RestoreFolder() / PREVIOUS;
  // Goes first, so that files which only the snapshot had do not stay among the player's. The old
  // files are then copied, not moved, so a rollback that is itself cut short can be run again from
  // the start.
  DeleteKeptFiles();
  CopyFiles(previous, FilesBelow(previous), DataFolder::Path());
  // The journal goes before the tree: if it outlived a half-deleted tree, the next start would
  // restore from an incomplete set.
  disk.Delete(RestoreFolder() / JOURNAL);
  disk.DeleteTree(RestoreFolder());
}

}  // namespace

Color GameSnapshotController::Message::GetTextColor() const {
  switch (type) {
    case Type::Success: return {0, 1, 0, 1};
    case Type::Warning: return {1, 0.92f, 0.016f, 1};
    case Type::Error: return {1, 0, 0, 1};
    default: return Color::WHITE;
  }
}

Event<>& GameSnapshotController::FailedCommunicatingWithServerEvent() { return Events::Instance().failed; }
Event<GameSnapshotController::Message>& GameSnapshotController::NotAuthenticatedActionEvent() {
  return Events::Instance().notAuthenticated;
}
Event<GameSnapshotController::Message>& GameSnapshotController::MessageEvent() { return Events::Instance().message; }
Event<GameSnapshot>& GameSnapshotController::OnSnapshotDeletedEvent() { return Events::Instance().deleted; }
std::string& GameSnapshotController::session_token() { return Events::Instance().token; }

const GameSnapshotController::Message& GameSnapshotController::not_authenticated_message() {
  static const Message message{"Not authenticated", Type::Error};
  return message;
}

FilePath GameSnapshotController::snapshots_folder_path() { return DataFolder::Path() / FOLDER_NAME_GAME_SNAPSHOTS; }

// The name becomes one folder below the snapshots folder, so it must be a single path component:
// "run 1" passes, while "a/b", " .. " and a name of blanks alone do not.
bool GameSnapshotController::IsPlainName(std::string_view name) {
  const size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const std::string_view trimmed = name.substr(first, name.find_last_not_of(" \t") - first + 1);
  if (trimmed == "." || trimmed == "..") return false;
  // The cast matters where char is signed: bytes of UTF-8 letters would be negative there, and so
  // be refused as control characters.
  return std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32; });
}

// A part matches anywhere in the path, also inside a longer name: "tmp" would exclude "tmp/a" and
// "mytmp.dat" alike. The snapshots and restore folders lie in the data folder too, so the parts
// have to cover them, or a snapshot would take in other snapshots and a load would delete its own
// working files.
bool GameSnapshotController::IsExcluded(std::string_view relative) {
  return std::ranges::any_of(files_exclude_paths,
                             [&](std::string_view part) { return relative.find(part) != std::string_view::npos; });
}

std::vector<FileSystem::Entry> GameSnapshotController::GetCachedFiles() {
  std::vector<Entry> kept;
  const FilePath data = DataFolder::Path();
  for (Entry& entry : FileSystem::Current()->ListTree(data)) {
    if (entry.kind != Entry::File && entry.kind != Entry::Folder) continue;
    if (!IsExcluded(Relative(entry.path, data))) kept.push_back(std::move(entry));
  }
  return kept;
}

std::vector<FileSystem::Entry> GameSnapshotController::GetSnapshotFiles(const std::string& name) {
  return FileSystem::Current()->ListTree(snapshots_folder_path() / name);
}

// Keeps the path below the data folder: "a/b.txt" there becomes "a/b.txt" in the snapshot's
// folder. GetFileOriginalLocation is the reverse.
FilePath GameSnapshotController::GetFileSnapshotLocation(const std::string& name, const FilePath& path) {
  return snapshots_folder_path() / name / Relative(path, DataFolder::Path());
}

FilePath GameSnapshotController::GetFileOriginalLocation(const std::string& name, const FilePath& path) {
  return DataFolder::Path() / Relative(path, snapshots_folder_path() / name);
}

void GameSnapshotController::CreateSnapshot(const std::string& name, SnapshotStorageType type) {
  if (type == SnapshotStorageType::Local) return CreateSnapshotLocal(name);
  // Returns before the online work is done; the outcome comes later, from the routine.
  if (type == SnapshotStorageType::Online) Events::Instance().StartRoutine(CreateSnapshotOnline(name));
}

void GameSnapshotController::Load(const GameSnapshot& snapshot) {
  if (snapshot.storage_type == SnapshotStorageType::Local) return LoadLocal(snapshot);
  if (snapshot.storage_type == SnapshotStorageType::Online) Events::Instance().StartRoutine(LoadOnline(snapshot));
}

void GameSnapshotController::RemoveSnapshot(const GameSnapshot& snapshot) {
  if (snapshot.storage_type == SnapshotStorageType::Local) return RemoveSnapshotLocal(snapshot);
  if (snapshot.storage_type == SnapshotStorageType::Online) {
    Events::Instance().StartRoutine(RemoveSnapshotOnline(snapshot));
  }
}

// The list must outlive the routine, which writes to it after the online wait.
Routine GameSnapshotController::GetSnapshots(SnapshotStorageType type, std::vector<GameSnapshot>* into) {
  into->clear();
  if (type == SnapshotStorageType::Local) {
    *into = GetLocalSnapshots();
  } else if (type == SnapshotStorageType::Online) {
    co_await GetOnlineSnapshots(into);
  }
}

void GameSnapshotController::CreateSnapshotLocal(const std::string& name) {
  // Checked before any path is built from the name: with ".." the DeleteTree below would reach
  // outside the snapshots folder.
  if (!IsPlainName(name)) {
    Log::Warning("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided");
    return;
  }
  try {
    FileSystem& disk = *FileSystem::Current();
    // A snapshot of the same name is replaced as a whole, so none of its old files mix with the
    // new ones.
    disk.DeleteTree(snapshots_folder_path() / name);
    disk.CreateFolder(snapshots_folder_path() / name);
    CreateLocalSnapshotFiles(name);
  } catch (const FileError& error) {
    Log::Warning("Failed creating snapshot '{}': {}", name, error.what());
    Raise("Failed creating snapshot. Check console for details.", Type::Error);
  }
}

void GameSnapshotController::CreateLocalSnapshotFiles(const std::string& name) {
  // What the game holds in memory goes to the disk first.
  SavedData::Save();
  Preferences::Instance().Flush();
  // Workers do the writing, so without this wait the copies could be made from files that are not
  // up to date.
  Workers::Instance().WaitUntilIdle();
  FileSystem& disk = *FileSystem::Current();
  for (const Entry& entry : GetCachedFiles()) {
    const FilePath to = GetFileSnapshotLocation(name, entry.path);
    if (entry.kind == Entry::Folder) {
      disk.CreateFolder(to);
    } else if (disk.KindOf(entry.path) == Entry::File) {
      // The kind is asked again just before the copy, so a file that went away since the listing
      // is skipped and does not end the snapshot.
      disk.Copy(entry.path, to);
    }
  }
}

void GameSnapshotController::LoadLocal(const GameSnapshot& snapshot) {
  if (FileSystem::Current()->KindOf(snapshot.path) != Entry::Folder) {
    const std::string text = "Failed loading '" + snapshot.name + "' snapshot. Path doesn't exist.";
    Log::Warning("{}", text);
    return Raise(text, Type::Warning);
  }
  try {
    ReplaceKeptFiles(snapshot.path);
  } catch (const FileError& error) {
    Log::Warning("Failed to load '{}': {}", snapshot.name, error.what());
    return Raise("Failed to load '" + snapshot.name + "'", Type::Error);
  }
  Raise("Loaded '" + snapshot.name + "'", Type::Success);
}

// Works in three stages: gather both sets of files in the restore folder, swap them in under the
// journal, then tidy up and read the store again. A FileError before the journal is written leaves
// the stored files in place; one during the swap triggers the rollback and is then passed on to
// the caller.
void GameSnapshotController::ReplaceKeptFiles(const FilePath& source) {
  FileSystem& disk = *FileSystem::Current();
  const FilePath restore = RestoreFolder();
  // The player's files, as the game holds them now, and the snapshot's, side by side before anything is replaced.
  SavedData::Save();
  Preferences::Instance().Flush();
  Workers::Instance().WaitUntilIdle();
  const FilePath previous = restore / PREVIOUS;
  const FilePath incoming = restore / INCOMING;
  // What an earlier load left goes, its journal first; a download may wait beside it.
  disk.Delete(restore / JOURNAL);
  disk.DeleteTree(previous);
  disk.DeleteTree(incoming);
  disk.CreateFolder(previous);
  disk.CreateFolder(incoming);
  std::vector<std::string> players;
  for (const Entry& entry : GetCachedFiles()) {
    if (entry.kind == Entry::File) players.push_back(Relative(entry.path, DataFolder::Path()));
  }
  // A copy, so the player's files stay where they are until the journal exists.
  CopyFiles(DataFolder::Path(), players, previous);
  const std::vector<std::string> snapshots = FilesBelow(source);
  CopyFiles(source, snapshots, incoming);
  // Both sets are complete here, which is what a rollback relies on. The journal's presence is the
  // whole message, so it has no content.
  disk.WriteAtomically(restore / JOURNAL, "");
  try {
    SavedData::Clear();
    // The emptied preferences are written by a worker, which must be done before the new ones come in.
    Workers::Instance().WaitUntilIdle();
    // Without this, the player's files that the snapshot lacks would survive and mix with the
    // loaded game.
    DeleteKeptFiles();
    for (const std::string& file : snapshots) {
      disk.CreateFolder((DataFolder::Path() / file).parent_path());
      // The copying was done beforehand, so the swap only has to move finished files within the
      // data folder.
      disk.Rename(incoming / file, DataFolder::Path() / file);
    }
    // This completes the load: from here on a start keeps the new files. It stands inside the try,
    // so failing to remove the journal also rolls back.
    disk.Delete(restore / JOURNAL);
  } catch (const FileError&) {
    // The player's own files go back at once; a start does the same if the game is cut off here.
    try {
      RollBack();
    } catch (const FileError& error) {
      Log::Warning("The saved data could not be put back yet, and will be at the next start: {}", error.what());
    }
    // Needed after a failure too, because SavedData::Clear has already emptied what the game held.
    ReadStoreAfresh();
    // Rethrows the error that stopped the load, not one from the rollback, so that LoadLocal
    // reports the failure.
    throw;
  }
  try {
    disk.DeleteTree(restore);
  } catch (const FileError& error) {
    // Only logged, since the load itself has succeeded; a leftover folder without a journal is
    // deleted by RecoverInterruptedLoad.
    Log::Warning("{}", error.what());
  }
  ReadStoreAfresh();
}

void GameSnapshotController::RecoverInterruptedLoad() {
  FileSystem& disk = *FileSystem::Current();
  const FilePath restore = RestoreFolder();
  if (!disk.KindOf(restore)) return;
  try {
    if (disk.Exists(restore / JOURNAL)) {
      Log::Warning("A snapshot load was cut short: the saved data is put back as it was before it");
      RollBack();
    } else {
      // With no journal, the load either had not begun to replace files or had finished, so the
      // stored files stay as they are and only the leftovers go.
      disk.DeleteTree(restore);
    }
  } catch (const FileError& error) {
    Log::Warning("The saved data could not be put back: {}", error.what());
  }
  // Preferences that were read before the rollback would hold the cut-short load's values.
  // HasInstance keeps this from creating them just to reload them.
  if (Preferences::HasInstance()) Preferences::Instance().Reload();
}

void GameSnapshotController::ReadStoreAfresh() {
  Preferences::Instance().Reload();
  // An earlier call may have left its hold in place if its scene has not closed yet.
  SavedData::Hold(false);
  SavedData::Init();
  // The scene on screen was built for the game that was there, and its creatures and toys would look for themselves
  // in this one: the data managers keep what they had until it has gone, and the game goes to its start menu, as at a
  // start. Where no scene can be left, they read the store at once.
  const Ref<SceneTransitionController> transitions = SceneTransitionController::Current();
  const bool leaving = transitions && !transitions->SceneLoadInProgress();
  if (!leaving) DataManagers::ReadAfresh();
  // Nothing of the scene on screen is stored from now until it has gone, and the data managers then read the store
  // once more.
  SavedData::Hold(true);
  if (leaving) {
    transitions->ShowLoadingScreen({transitions, [transitions] { transitions->StartSceneLoad(Scenes::IntroScene); }});
  }
  Events& events = Events::Instance();
  // A second load before the scene closes shares the listener already waiting; adding another
  // would read the store twice.
  if (events.waitingForScene) return;
  events.waitingForScene = true;
  // Added even when no scene change is started here: the hold set above then lasts until the next
  // time the previous scenes close.
  SceneManager::Instance().onPreviousScenesClosed.Add(&events, [] {
    Events& self = Events::Instance();
    if (!self.waitingForScene) return;
    self.waitingForScene = false;
    // Lifted before the data managers read, and only now that the old scene can no longer store
    // its state over the new data.
    SavedData::Hold(false);
    DataManagers::ReadAfresh();
    SceneManager::Instance().onPreviousScenesClosed.Remove(&self);
  });
}

void GameSnapshotController::ResetSavedData() {
  SavedData::Clear();
  ClearCachedFiles();
  ReadStoreAfresh();
  Raise("Saved data resetted", Type::Success);
}

// Swallows the error so that ResetSavedData goes on to read the store. ReplaceKeptFiles calls
// DeleteKeptFiles directly instead, because it needs the error to start its rollback.
void GameSnapshotController::ClearCachedFiles() {
  try {
    DeleteKeptFiles();
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
  }
}

void GameSnapshotController::RemoveSnapshotLocal(const GameSnapshot& snapshot) {
  try {
    if (FileSystem::Current()->KindOf(snapshot.path) != Entry::Folder) {
      // Thrown into the handler below, so a missing folder and a failed deletion are reported
      // alike.
      throw FileError("No snapshot folder at " + snapshot.path);
    }
    FileSystem::Current()->DeleteTree(snapshot.path);
  } catch (const FileError& error) {
    Log::Warning("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: {}", error.what());
    return Raise("Failed removing snapshot directory. Check console for details.", Type::Error);
  }
  // Raised only once the folder is gone, so listeners can drop the snapshot from what they show.
  Events::Instance().deleted.Raise(snapshot);
}

std::vector<GameSnapshot> GameSnapshotController::GetLocalSnapshots() {
  std::vector<GameSnapshot> snapshots;
  FileSystem& disk = *FileSystem::Current();
  // No folder yet means no snapshots, not an error.
  if (disk.KindOf(snapshots_folder_path()) != Entry::Folder) return snapshots;
  try {
    for (const Entry& entry : disk.ListFolder(snapshots_folder_path())) {
      if (entry.kind != Entry::Folder) continue;
      snapshots.push_back({SnapshotStorageType::Local,
                           DateTime::FromUnixSeconds(disk.CreationTime(entry.path)).ToLocal(),
                           entry.path.filename().string(), entry.path.string()});
    }
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
    // One unreadable entry empties the whole result, so callers do not take a partial list for a
    // complete one.
    return {};
  }
  return snapshots;
}

std::optional<GameSnapshot> GameSnapshotController::GetLocalSnapshot(const std::string& name) {
  const FilePath path = snapshots_folder_path() / name;
  FileSystem& disk = *FileSystem::Current();
  // The name is tested first, so a refused one is not looked up on the disk. A refused name, a
  // missing folder and an unreadable creation time all give an empty result, without a log line.
  if (!IsPlainName(name) || disk.KindOf(path) != Entry::Folder) return std::nullopt;
  try {
    return GameSnapshot{SnapshotStorageType::Local, DateTime::FromUnixSeconds(disk.CreationTime(path)).ToLocal(), name,
                        path.string()};
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace Quobblix::SavedDataManager
