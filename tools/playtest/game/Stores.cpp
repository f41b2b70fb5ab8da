#include "playtest/game/Stores.h"

#include "engine/base/Strings.h"
#include "engine/platform/files/Preferences.h"
#include "game/storage/SavedData.h"
#include "game/storage/SavedDataFile.h"
#include "playtest/Play.h"

namespace Playtest {
namespace {

using Quobblix::SavedDataFile;

template <typename Pairs>
std::optional<std::string> Lookup(const Pairs& pairs, const std::string& key) {
  for (const auto& [eachKey, value] : pairs) {
    if (eachKey == key) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadStore(const Play& play, Store store, const std::string& key) {
  const FilePath& folder = play.options.dataFolder;
  if (store == Store::SavedData) {
    const auto value =
        play.IsRunning() ? Quobblix::SavedData::Find(key) : Lookup(SavedDataFile(folder).GetSavedData(), key);
    return value ? std::optional(Strings::ReplaceAll(*value, R"(\")", R"(")")) : std::nullopt;
  }
  if (play.IsRunning()) return Preferences::Instance().Find(key);
  return Lookup(PreferenceFile::Read(*FileSystem::Current(), folder), key);
}

void WriteStore(const Play& play, Store store, const std::string& key, const std::string& value) {
  if (play.IsRunning()) throw PlayFailure("this line before `launch`, or after `quit`", "the game is running");
  const FilePath& folder = play.options.dataFolder;
  if (store == Store::SavedData) {
    SavedDataFile file(folder);
    Quobblix::SavedPairs pairs = file.GetSavedData();
    pairs[key] = value;
    file.Write(SavedDataFile::GenerateJSON(pairs));
    // The game sets every pair in its preference mirror too, and a start takes the mirror's values when it looks as
    // new as the file: so does the stage, or a session's last values would win over the line.
    PreferenceFile::Values values = PreferenceFile::Read(*FileSystem::Current(), folder);
    if (values.empty()) return;
    values[key] = Strings::ReplaceAll(value, R"(")", R"(\")");
    PreferenceFile::Write(*FileSystem::Current(), folder, values);
  } else {
    PreferenceFile::Values values = PreferenceFile::Read(*FileSystem::Current(), folder);
    values[key] = value;
    PreferenceFile::Write(*FileSystem::Current(), folder, values);
  }
}

}  // namespace Playtest
