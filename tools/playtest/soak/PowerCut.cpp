#include "playtest/soak/PowerCut.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <map>
#include <random>
#include <thread>

#include "game/storage/SavedData.h"
#include "game/storage/SavedDataFile.h"
#include "playtest/Play.h"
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

}  // namespace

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
  // Read before the launch, which has values of its own to write.
  const Quobblix::SavedPairs kept = Quobblix::SavedDataFile(play.options.dataFolder).GetSavedData();
  play.Launch("");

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
