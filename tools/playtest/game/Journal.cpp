/*
 * Writes each event to the log as it comes and keeps messages, sounds and allowed texts in lists
 * that are mirrored in scratch files. A new Journal on the same scratch folder reads those lists
 * back. The errors are held in memory alone, so ThrowIfErrors knows only those that this object
 * was given.
 */
#include "playtest/game/Journal.h"

#include <fmt/format.h>

#include <algorithm>

#include "playtest/PlayFailure.h"

namespace Playtest {
namespace {

// A message may have several lines.
constexpr char ENTRY_END = '\0';

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

// Opening the stream first creates the file if there is none; then the entries left by an earlier
// process are read.
Journal::KeptList::KeptList(std::filesystem::path path) : file(std::move(path)), stream(file, std::ios::app) {
  std::ifstream kept(file);
  for (std::string entry; std::getline(kept, entry, ENTRY_END);) entries.push_back(entry);
}

void Journal::KeptList::Add(std::string_view entry) {
  entries.emplace_back(entry);
  // Flushed at once, so that the entry is in the file even if the process is killed next.
  stream << entry << ENTRY_END << std::flush;
}

void Journal::KeptList::Clear() {
  entries.clear();
  // The stream stays open. As it appends, the next entry lands at the new end of the file, not at
  // its old offset.
  std::filesystem::resize_file(file, 0);
}

Journal::Journal(const std::filesystem::path& outFolder, const std::filesystem::path& scratchFolder)
    : log(outFolder / LOG_FILE, std::ios::app),
      messages(scratchFolder / "messages"),
      sounds(scratchFolder / "sounds"),
      allowed(scratchFolder / "allowed") {}

void Journal::BeginLaunch() {
  // The allowed texts stay: they hold for the whole play, not for one launch.
  messages.Clear();
  sounds.Clear();
}

void Journal::Note(std::string_view scriptLine) { Write("> ", scriptLine); }

void Journal::AddMessage(std::string_view message, bool isError) {
  Write(isError ? "error: " : "", message);
  messages.Add(message);
  const auto allows = [message](const std::string& text) { return Holds(message, text); };
  // Judged when the error arrives, so an Allow that comes later does not excuse it. Part of the
  // message is enough to match.
  if (isError && std::ranges::none_of(allowed.Entries(), allows)) errors.emplace_back(message);
}

void Journal::AddSound(std::string_view kind, double seconds) {
  Write("sound: ", fmt::format("{:.3f} {}", seconds, kind));
  sounds.Add(kind);
}

void Journal::Allow(std::string_view errorText) { allowed.Add(errorText); }

bool Journal::HasMessage(std::string_view text) const {
  return std::ranges::any_of(Messages(), [text](const std::string& message) { return Holds(message, text); });
}

bool Journal::HasSound(std::string_view kind) const {
  return std::ranges::any_of(Sounds(), [kind](std::string_view sound) {
    // After the ending is cut off, what is left must be empty or stop at a separator: "Pop" finds
    // "UISounds.Pop" but not "LolliPop".
    if (!sound.ends_with(kind)) return false;
    sound.remove_suffix(kind.size());
    return sound.empty() || sound.ends_with('.') || sound.ends_with('/') || sound.ends_with('#');
  });
}

void Journal::ThrowIfErrors() const {
  if (errors.empty()) return;
  // Three errors give the first one's text and "(and 2 more in log.txt)".
  const std::string more = errors.size() > 1 ? fmt::format(" (and {} more in {})", errors.size() - 1, LOG_FILE) : "";
  throw PlayFailure("no error in the log", errors.front() + more);
}

void Journal::Write(std::string_view prefix, std::string_view text) { log << prefix << text << std::endl; }

}  // namespace Playtest
