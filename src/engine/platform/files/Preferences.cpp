/*
 * Keeps string values in memory and saves them as JSON in two files, a main one and a backup. The
 * constructor and Reload fill the map through PreferenceFile::Read; setters change only the map
 * and mark it changed. Flush hands a snapshot to a worker, which runs PreferenceFile::Write.
 * Reading takes the first usable copy.
 */
#include "engine/platform/files/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/files/DataFolder.h"

namespace {

constexpr const char* MAIN_FILE = "preferences.json";
constexpr const char* TEMP_FILE = "preferences_temp.json";
constexpr const char* BACKUP_FILE = "preferences_backup.json";

// Far more than the preferences ever hold, and little enough to read at once.
constexpr size_t LARGEST_FILE = 16 << 20;

// The order matters: the main file is tried first, so its values win.
constexpr const char* COPIES[] = {MAIN_FILE, BACKUP_FILE};

// Throws FileError when the file exists but cannot be read. A damaged one gives nothing.
std::optional<std::string> ReadText(FileSystem& files, const FilePath& path) {
  if (!files.Exists(path)) return std::nullopt;
  try {
    return files.ReadAtMost(path, LARGEST_FILE);
  } catch (const OddFileError&) {
    return std::nullopt;
  }
}

std::optional<PreferenceFile::Values> TryRead(FileSystem& files, const FilePath& path) {
  // Must stay outside the try: FileError is a runtime_error too, and the catch below would make an
  // unreadable file look like a damaged one.
  const std::optional<std::string> text = ReadText(files, path);
  if (!text) return std::nullopt;
  try {
    const Json document = Json::Parse(*text);
    PreferenceFile::Values values;
    for (const auto& [key, value] : document.AsObject()) values[key] = value.AsString();
    // Once the game has started, each copy holds at least the saved data's marks: one with nothing has lost them.
    if (values.empty()) return std::nullopt;
    return values;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace

PreferenceFile::Values PreferenceFile::Read(FileSystem& files, const FilePath& folder,
                                            std::vector<std::string>* unreadable) {
  std::optional<Values> found;
  for (const char* name : COPIES) {
    try {
      if (!found) {
        found = TryRead(files, folder / name);
      } else if (unreadable) {
        // The values are already found; this read only shows whether the backup can be read.
        ReadText(files, folder / name);
      }
    } catch (const FileError& error) {
      if (unreadable) unreadable->push_back(error.what());
    }
  }
  return std::move(found).value_or(Values());
}

void PreferenceFile::Write(FileSystem& files, const FilePath& folder, const Values& values) {
  // Replacing a file by a rename needs no right to read it, so nothing later would stop the loss
  // of an unreadable copy.
  for (const char* name : COPIES) ReadText(files, folder / name);
  Json::Object members;
  for (const auto& [key, value] : values) members.push_back({key, Json(value)});
  const std::string text = Json(std::move(members)).DumpIndented();
  // Each copy is written whole before it takes its name. One that cannot be written leaves the other to be current.
  std::optional<FileError> failure;
  for (const char* name : COPIES) {
    try {
      // Clears a leftover under this name, so that Write makes a new file.
      files.Delete(folder / TEMP_FILE);
      files.Write(folder / TEMP_FILE, text);
      files.Rename(folder / TEMP_FILE, folder / name);
    } catch (const FileError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
}

Preferences::Preferences() : folder(DataFolder::Path()) {
  std::vector<std::string> unreadable;
  values = PreferenceFile::Read(*FileSystem::Current(), folder, &unreadable);
  for (const std::string& why : unreadable) Log::Warning("{}. The preferences are not saved over it.", why);
}

std::optional<std::string> Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Find(key).value_or(std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return Strings::ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  // A missing key gives no value, which differs from an empty one, so storing "" under a new key
  // counts as a change.
  if (Find(key) == value) return;
  values[std::string(key)] = value;
  changed = true;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

// An earlier unsaved change stays marked even when nothing is erased here.
void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  values.clear();
  changed = true;
}

void Preferences::Reload() {
  // A queued write could otherwise land during or after the read. Changes not yet flushed are
  // dropped.
  workers.WaitUntilIdle();
  lastWrite.reset();
  changed = false;
  std::vector<std::string> unreadable;
  values = PreferenceFile::Read(*FileSystem::Current(), folder, &unreadable);
  for (const std::string& why : unreadable) Log::Warning("{}. The preferences are not saved over it.", why);
}

void Preferences::Flush() {
  // `changed` is cleared when a write is queued, not when it succeeds. So a write still running or
  // failed is queued again, while a second Flush after a success does nothing.
  const bool lastWriteInDoubt = lastWrite && (!lastWrite->IsDone() || lastWrite->HasFailed());
  if (!changed && !lastWriteInDoubt) return;
  changed = false;
  // The worker gets its own copies, so the store may change meanwhile.
  lastWrite = workers.Run(MAIN_FILE, [files = FileSystem::Current(), folder = folder, values = values] {
    PreferenceFile::Write(*files, folder, values);
  });
}
