/*
 * Compares the progress saved in a folder with what the running game holds, key by key. Each of
 * the game's values goes to a notes file while the matches are counted; then the sums are printed,
 * and last the player is checked. A differing value only lowers the count, while a folder without
 * saved data or another player fails the play.
 */
#include "playtest/soak/Keepsakes.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>

#include "game/storage/SavedData.h"
#include "game/storage/SavedDataFile.h"
#include "playtest/Play.h"

namespace Playtest {
namespace {

constexpr const char* PLAYER_KEY = "player_id";
constexpr const char* NO_VALUE = "(no such key)";

bool IsCreature(const std::string& value) { return value.find("\"LifeType\"") != std::string::npos; }

}  // namespace

void NoteProgressKept(Play& play, const std::filesystem::path& folder) {
  play.RunningGame();
  const Quobblix::SavedPairs saved = Quobblix::SavedDataFile(folder).GetSavedData();
  if (saved.empty()) throw PlayFailure("saved data in " + folder.string(), "none");

  std::filesystem::path notes;
  // The empty path lets the first round run. With progress-1.txt and progress-2.txt there, this
  // ends at progress-3.txt, so earlier notes are not overwritten.
  for (int count = 1; notes.empty() || std::filesystem::exists(notes); ++count) {
    notes = play.options.outFolder / fmt::format("progress-{}.txt", count);
  }
  std::ofstream file(notes);
  int same = 0, creatures = 0, sameCreatures = 0;
  for (const auto& [key, value] : saved) {
    // The mirror has JSON with its quotes escaped; the file has them plain.
    const std::optional<std::string> found =
        SavedData::Find(key) ? std::optional(SavedData::GetJSON(key)) : std::nullopt;
    file << std::quoted(key) << ' ' << std::quoted(found.value_or(NO_VALUE)) << '\n';
    // A key that the game lacks is an empty optional, which equals no value, not even an empty
    // text.
    same += found == value;
    creatures += IsCreature(value);
    sameCreatures += IsCreature(value) && found == value;
  }
  fmt::print("kept {} of {} keys as in {}: player {}, {} coins, {} of {} creatures\n", same, saved.size(),
             folder.filename().string() == "data" ? folder.parent_path().filename().string() : folder.string(),
             SavedData::GetString(PLAYER_KEY, NO_VALUE), SavedData::GetInt("Coins"), sameCreatures, creatures);
  // Comes last, so that the notes and the sums are there to look at when it throws.
  if (SavedData::GetString(PLAYER_KEY, NO_VALUE) != saved.GetOr(PLAYER_KEY, NO_VALUE)) {
    throw PlayFailure(fmt::format("{} = {}", PLAYER_KEY, saved.GetOr(PLAYER_KEY, NO_VALUE)),
                      SavedData::GetString(PLAYER_KEY, NO_VALUE));
  }
}

}  // namespace Playtest
