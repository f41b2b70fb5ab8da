/*
 * Keeps the player's data as key and text pairs in memory, backed by a file that workers write and
 * a mirror in the preferences. The first call through Loaded() runs Init, which reads the file,
 * lets a mirror that has come further replace its values, resumes or creates the player, and
 * saves. Setters change pairs and mirror together and mark them modified; Update adds play time
 * and saves after a delay. The session's numbers live apart from the pairs until SaveWithSession
 * copies them in. Started writes stay in pending_saves until Update or Init reports them.
 */
#include "game/storage/SavedData.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/clock/DateTime.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/platform/files/Preferences.h"
#include "engine/platform/network/Http.h"
#include "game/bridges/MathUtils.h"
#include "game/bridges/SystemUtils.h"
#include "game/bridges/TimeUtils.h"
#include "game/config/GameSettings.h"

namespace Quobblix {
namespace {

constexpr int ERROR_LIMIT = 5;

constexpr const char* PLAYER_ID = "player_id";
constexpr const char* SESSION_NUM = "session_num";
constexpr const char* TOTAL_PLAY_TIME = "total_play_time";
constexpr const char* FIRST_LAUNCH_TIMESTAMP = "first_launch_timestamp";
constexpr const char* FIRST_LAUNCH_VERSION_CODE = "first_launch_version_code";
constexpr const char* LAST_LAUNCH_VERSION_CODE = "last_launch_version_code";
// These two are preferences only.
constexpr const char* DATA_PATH = "android_persistentDataPath";
constexpr const char* HAS_MIRROR = "PlayerPref_has_backup";

constexpr std::string_view QUOTE = "\"";
constexpr std::string_view ESCAPED_QUOTE = "\\\"";

bool HasMirror() { return Preferences::Instance().GetString(HAS_MIRROR, "0") != "0"; }

void ReportRecovery(const char* cause) { SavedData::Instance().onRecovered.Raise(cause); }

// At 7 ms past the second the id is "007" and 13 drawn characters, 16 in all. The seed is the time
// in ticks, so two calls within one tick give the same id.
std::string NewPlayerId(DateTime now) {
  constexpr int DRAWN_CHARACTERS = 13;
  constexpr std::string_view SYMBOLS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  RandomStream chance(static_cast<uint64_t>((now - DateTime::MinValue()).ticks));
  std::string id = fmt::format("{:03}", now.Millisecond());
  for (int i = 0; i < DRAWN_CHARACTERS; ++i) id += SYMBOLS[chance.Range(0, static_cast<int>(SYMBOLS.size()))];
  return id;
}

// How far a copy of the pairs had come: the session, then the play time, both of which only grow.
template <typename Find>
std::pair<int, int> ReachOf(const Find& find) {
  // A number that is missing or unreadable counts as -1, below any real one. The session is
  // compared first, so (5, 100) is ahead of (4, 900).
  const auto number = [&](const char* key) {
    const std::optional<std::string> text = find(key);
    return text ? Strings::ParseInt(*text).value_or(-1) : -1;
  };
  return {number(SESSION_NUM), number(TOTAL_PLAY_TIME)};
}

// Fills a copy and returns it only if all five values are there and can be read, so a failure
// leaves the caller's session as it was.
std::optional<Session> WithSessionOf(const SavedPairs& pairs, Session session) {
  const auto read = [&]<typename T>(const char* key, T& member) {
    const std::string* text = pairs.Find(key);
    if (!text) return false;
    std::optional<T> number;
    if constexpr (std::is_integral_v<T>) {
      number = Strings::ParseInt(*text);
    } else {
      number = Strings::ParseNumber(Strings::ReplaceAll(*text, ",", "."));
    }
    if (number) member = *number;
    return number.has_value();
  };
  const std::string* playerId = pairs.Find(PLAYER_ID);
  if (!playerId || !read(SESSION_NUM, session.session_num) || !read(TOTAL_PLAY_TIME, session.total_play_time) ||
      !read(FIRST_LAUNCH_VERSION_CODE, session.first_launch_version_code) ||
      !read(FIRST_LAUNCH_TIMESTAMP, session.first_launch_timestamp)) {
    return std::nullopt;
  }
  session.player_id = *playerId;
  return session;
}

}  // namespace

SavedData& SavedData::Loaded() {
  if (!Instance().initialized) Init();
  return Instance();
}

void SavedData::Init() {
  SavedData& self = Instance();
  // Writes still under way have to land before the file is read, or older content would be loaded.
  // With the workers idle, the next line can empty pending_saves.
  Workers::Instance().WaitUntilIdle();
  self.ReportEndedWrites();
  self.session = {};
  self.pairs = {};
  self.error_counter = 0;
  // Set this early because GetString, SetInt and Save below go through Loaded(), which would
  // otherwise call Init again without end.
  self.initialized = true;

  // Whatever the remembered path says, a file here that can be read is the player's.
  const FilePath expectedFile = self.RecallFilePath();
  SavedDataFile file(DataFolder::Path());
  self.pairs = file.GetSavedData();
  for (const std::string& error : file.Errors()) self.SendError(error);
  for (const std::string& why : file.Unreadable()) {
    Log::Warning("{}. The game plays on, and saves nothing over it.", why);
  }
  self.TakeNewerMirror(file.ReadTheMainFile());
  if (!self.pairs.empty() || HasMirror()) {
    self.ResumePlayer(expectedFile);
  } else {
    self.CreatePlayer();
  }

  self.session.last_launch_version_code = SystemUtils::AppVersionCode();
  SetInt(LAST_LAUNCH_VERSION_CODE, self.session.last_launch_version_code);
  // Set only now, since ResumePlayer still has to see whether there was a mirror before this Init.
  Preferences::Instance().SetString(HAS_MIRROR, "1");
  Save();
}

// Returns the path under the remembered folder even when the folder has changed; ResumePlayer uses
// it only to tell why the file gave nothing. With nothing remembered, the current folder is the
// fallback and no change is reported.
FilePath SavedData::RecallFilePath() {
  const std::string current = DataFolder::Path();
  const std::string remembered = Preferences::Instance().GetString(DATA_PATH, current);
  if (remembered != current) {
    ReportRecovery("data_path_changed");
    Preferences::Instance().SetString(DATA_PATH, current);
  }
  return FilePath(remembered) / SavedDataFile::SAVED_DATA_FILE;
}

void SavedData::TakeNewerMirror(bool fromMainFile) {
  // Every save flushes the mirror as well. The other two files are older than the main one, and so than the mirror
  // unless it is older itself; and when the files missed the last saves, the mirror has come further.
  Preferences& mirror = Preferences::Instance();
  const auto inFile = [this](const char* key) -> std::optional<std::string> {
    const std::string* value = pairs.Find(key);
    return value ? std::optional(*value) : std::nullopt;
  };
  if (pairs.empty() || !HasMirror()) return;
  const auto mirrorReach = ReachOf([&](const char* key) { return mirror.Find(key); });
  const auto fileReach = ReachOf(inFile);
  // Against the main file the mirror has to be strictly ahead; against the other two a tie is
  // enough. With both at (7, 300) the main file's values stay, while those of another file are
  // replaced.
  if (fromMainFile ? mirrorReach <= fileReach : mirrorReach < fileReach) return;
  // Updates only keys that the file has. Those found in the mirror alone are picked up by Find
  // when asked for.
  for (auto& [key, value] : pairs) {
    const std::optional<std::string> newer = mirror.Find(key);
    // The mirror has JSON with its quotes escaped.
    if (newer && *newer != Strings::ReplaceAll(value, QUOTE, ESCAPED_QUOTE)) value = *newer;
  }
}

void SavedData::ResumePlayer(const FilePath& expectedFile) {
  // Noted before the reads below, because Find copies what it gets from the mirror into the pairs,
  // which would then no longer be empty.
  const bool fromMirror = pairs.empty();
  session.player_id = GetString(PLAYER_ID);
  session.session_num = GetInt(SESSION_NUM) + 1;
  session.total_play_time = GetInt(TOTAL_PLAY_TIME);
  session.first_launch_timestamp = GetDouble(FIRST_LAUNCH_TIMESTAMP);
  session.first_launch_version_code = GetInt(FIRST_LAUNCH_VERSION_CODE);

  if (fromMirror) {
    ReportRecovery(FileSystem::Current()->Exists(expectedFile) ? "file_parse_failed" : "file_does_not_exist");
  } else if (!HasMirror()) {
    for (const auto& [key, value] : pairs) Preferences::Instance().SetString(key, value);
  }
}

void SavedData::CreatePlayer() {
  Log::Info("SavedData doesn't exist, creating new.");
  const DateTime now = DateTime::UtcNow();
  session.first_run = true;
  session.first_launch_timestamp = now.UnixSeconds();
  session.first_launch_version_code = SystemUtils::AppVersionCode();
  session.player_id = NewPlayerId(now);
  Preferences::Instance().SetString(DATA_PATH, DataFolder::Path().string());
}

void SavedData::Update() {
  SavedData& self = Loaded();
  const double step = TimeUtils::capped_unscaled_delta_time();
  self.session.total_play_time += step;
  self.ReportEndedWrites();
  // Play time alone marks nothing as modified, so it stays in memory until something else causes a
  // save.
  if (!self.has_modifications) return;
  // Counted from the first unsaved change and not restarted by later ones, so steady changes
  // cannot put off the save.
  self.time_since_first_modification += step;
  if (self.autosave_enabled && self.time_since_first_modification >= self.autosave_timeout) Save();
}

std::optional<std::string> SavedData::Find(const std::string& key) {
  SavedData& self = Loaded();
  if (const std::string* value = self.pairs.Find(key)) return *value;
  std::optional<std::string> kept = Preferences::Instance().Find(key);
  // A value that only the mirror still has goes back into the file with the next save.
  if (kept && key != DATA_PATH && key != HAS_MIRROR) self.pairs[key] = *kept;
  return kept;
}

std::string SavedData::GetString(const std::string& key, const std::string& fallback) {
  return Find(key).value_or(fallback);
}

int SavedData::GetInt(const std::string& key, int fallback) {
  return Strings::ParseInt(GetString(key)).value_or(fallback);
}

double SavedData::GetDouble(const std::string& key, double fallback) {
  const auto text = Find(key);
  return text ? MathUtils::ParseDouble(*text, fallback) : fallback;
}

std::string SavedData::GetJSON(const std::string& key, const std::string& fallback) {
  // The mirror holds JSON with every quote escaped. Plain JSON never has a backslash before its first quote.
  const std::string text = GetString(key, fallback);
  const size_t quote = text.find(QUOTE);
  // {\"a\":1} has a backslash before its first quote and is unescaped; {"a":"x\"y"} has a brace
  // there and stays as it is. The test for 0 covers text that starts with a quote, where no
  // character precedes it.
  const bool escaped = quote != std::string::npos && quote > 0 && text[quote - 1] == '\\';
  return escaped ? Strings::ReplaceAll(text, ESCAPED_QUOTE, QUOTE) : text;
}

void SavedData::SetString(const std::string& key, const std::string& value) {
  SavedData& self = Loaded();
  // While sealed or held, the call is dropped without a word to the caller.
  if (self.sealed || self.held) return;
  self.pairs[key] = value;
  Preferences::Instance().SetString(key, value);
  self.SetModified();
}

void SavedData::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void SavedData::SetDouble(const std::string& key, double value) { SetString(key, fmt::format("{:.15G}", value)); }

void SavedData::SetJSON(const std::string& key, const std::string& json) {
  // Tested here as well, because the mirror is written again below, past the test inside
  // SetString.
  if (Instance().sealed || Instance().held) return;
  SetString(key, json);
  // Has to follow SetString, which has just put the plain text into the mirror.
  Preferences::Instance().SetString(key, Strings::ReplaceAll(json, QUOTE, ESCAPED_QUOTE));
}

void SavedData::DeleteKey(const std::string& key) {
  SavedData& self = Loaded();
  if (self.sealed || self.held) return;
  self.pairs.erase(key);
  Preferences::Instance().DeleteKey(key);
  self.SetModified();
}

void SavedData::SetModified() {
  if (!has_modifications) time_since_first_modification = 0;
  has_modifications = true;
}

void SavedData::Clear() {
  // A write still queued could otherwise bring a file back after it was deleted.
  Workers::Instance().WaitUntilIdle();
  const auto files = FileSystem::Current();
  for (const char* name : SavedDataFile::FILE_NAMES) {
    if (!files->Exists(DataFolder::Path() / name)) continue;
    try {
      files->Delete(DataFolder::Path() / name);
      Log::Info("Data cleared from {}", name);
    } catch (const FileError& error) {
      Log::Warning("{}", error.what());
    }
  }
  Preferences::Instance().DeleteAll();
  Preferences::Instance().Flush();
  Instance().pairs = {};
}

// The content passed is the object's own pairs, so the session values that SaveWithSession stores
// first are in the text too.
void SavedData::Save() { Loaded().SaveWithSession(Instance().pairs); }

bool SavedData::Save(const SavedPairs& pairs) {
  SavedData& self = Loaded();
  const auto session = WithSessionOf(pairs, self.session);
  if (!session) {
    Log::Error("Failed parsing save parameters");
    Log::Error("Failed saving data.");
    return false;
  }
  self.session = *session;
  // The file gets the caller's pairs as given; only their session values are taken over into
  // memory.
  self.SaveWithSession(pairs);
  return true;
}

void SavedData::SaveWithSession(const SavedPairs& content) {
  if (sealed || held) return;
  SetString(PLAYER_ID, session.player_id);
  SetInt(SESSION_NUM, session.session_num);
  SetInt(TOTAL_PLAY_TIME, static_cast<int>(std::lrint(session.total_play_time)));
  SetDouble(FIRST_LAUNCH_TIMESTAMP, session.first_launch_timestamp);
  SetInt(FIRST_LAUNCH_VERSION_CODE, session.first_launch_version_code);
  SaveToFile(SavedDataFile::GenerateJSON(content), "");
  Preferences::Instance().Flush();
  // Comes after the SetString calls above, because each of them sets the flag again.
  has_modifications = false;
}

void SavedData::Export(const std::string& subFolder) {
  Instance().SaveToFile(SavedDataFile::GenerateJSON(Instance().pairs), subFolder);
}

void SavedData::SaveToFile(std::string text, const std::string& subFolder) {
  if (sealed || held) return;
  auto write = [file = SavedDataFile(DataFolder::Path() / subFolder), text = std::move(text)]() mutable {
    file.Write(std::move(text));
    return file.Errors();
  };
  // Saves and exports share one key, which makes the workers run them in the order asked, so older
  // text cannot land after newer.
  pending_saves.push_back(Workers::Instance().Run(SavedDataFile::SAVED_DATA_FILE, std::move(write)));
}

void SavedData::ReportEndedWrites() {
  for (; !pending_saves.empty() && pending_saves.front().IsDone(); pending_saves.pop_front()) {
    try {
      for (const std::string& error : pending_saves.front().Result()) SendError(error);
      last_write_failure.clear();
    } catch (const FileError& error) {
      // A disk stays full, or a file unreadable, for many saves.
      if (error.what() != last_write_failure) Log::Warning("The saved data was not written. {}", error.what());
      last_write_failure = error.what();
    }
  }
}

void SavedData::SendError(const std::string& message) {
  Log::Warning("{}", message);
  const std::string& server = GameSettings::Current().apiServer;
  // The limit counts from the last Init; the sixth message and those after it are only logged.
  if (server.empty() || error_counter >= ERROR_LIMIT) return;
  ++error_counter;
  Http::Instance().Send(fmt::format(
      "{}/v3/insert/temp_event?title=test&bundle_id={}&param1=saved_data_error_v2&param2=error_message&event_data={}",
      server, SystemUtils::GetBundleID(), Http::EscapeValue(message)));
}

}  // namespace Quobblix
