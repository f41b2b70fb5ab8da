#include "engine/platform/files/Preferences.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/files/DataFolder.h"

namespace {

constexpr const char* MAIN_FILE = "preferences.json";
constexpr const char* TEMP_FILE = "preferences_temp.json";
constexpr const char* BACKUP_FILE = "preferences_backup.json";

std::optional<PreferenceFile::Values> TryRead(FileSystem& files, const FilePath& path) {
  if (!files.Exists(path)) return std::nullopt;
  try {
    const Json document = Json::Parse(files.Read(path));
    PreferenceFile::Values values;
    for (const auto& [key, value] : document.AsObject()) values[key] = value.AsString();
    return values;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace

PreferenceFile::Values PreferenceFile::Read(FileSystem& files, const FilePath& folder) {
  for (const char* name : {MAIN_FILE, BACKUP_FILE}) {
    if (auto values = TryRead(files, folder / name)) return std::move(*values);
  }
  return {};
}

void PreferenceFile::Write(FileSystem& files, const FilePath& folder, const Values& values) {
  Json::Object members;
  for (const auto& [key, value] : values) members.push_back({key, Json(value)});
  files.Write(folder / TEMP_FILE, Json(std::move(members)).DumpIndented());
  files.Replace(folder / TEMP_FILE, folder / MAIN_FILE, folder / BACKUP_FILE);
}

Preferences::Preferences() : folder(DataFolder::Path()), values(PreferenceFile::Read(*FileSystem::Current(), folder)) {}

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
  if (Find(key) == value) return;
  values[std::string(key)] = value;
  changed = true;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  values.clear();
  changed = true;
}

void Preferences::Flush() {
  const bool lastWriteInDoubt = lastWrite && (!lastWrite->IsDone() || lastWrite->HasFailed());
  if (!changed && !lastWriteInDoubt) return;
  changed = false;
  lastWrite = workers.Run(MAIN_FILE, [files = FileSystem::Current(), folder = folder, values = values] {
    PreferenceFile::Write(*files, folder, values);
  });
}
