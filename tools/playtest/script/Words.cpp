/*
 * Cuts one line of a play into words, numbers or a final name, taking each from the front of what
 * is left. The constructor trims the line and each taking trims again, so the rest never starts or
 * ends with a blank and an empty rest means the end. The number readers are built on Next and add
 * their range checks. The rest is only a view of the caller's text, which must outlive the Words;
 * what is handed out is a copy.
 */
#include "playtest/script/Words.h"

#include <cmath>
#include <utility>

#include "engine/base/Strings.h"
#include "playtest/PlayFailure.h"

namespace Playtest {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr std::string_view LINE_END = "the end of the line";
constexpr double LONGEST_SECONDS = 1e7;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Brackets open a quiet stretch anywhere in the word, a quote only as its first character.
// `Shelf[name=Big Box] 3` thus gives 19, since the blank within the brackets does not count. The
// text must not start with a blank, or the length would be 0.
size_t WordLength(std::string_view text) {
  char closer = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (closer != 0) {
      if (text[at] == closer) closer = 0;
    } else if (text[at] == '[' || (text[at] == '"' && at == 0)) {
      closer = text[at] == '[' ? ']' : '"';
    } else if (BLANKS.find(text[at]) != std::string_view::npos) {
      return at;
    }
  }
  if (closer != 0) throw PlayFailure(fmt::format("a closing {}", closer), LINE_END);
  return text.size();
}

std::string Unquoted(std::string_view word) {
  const bool quoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
  return std::string(quoted ? word.substr(1, word.size() - 2) : word);
}

}  // namespace

Words::Words(std::string_view line) : rest(Trimmed(line)) {}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw PlayFailure(LINE_END, rest);
}

std::string Words::Next(std::string_view what) {
  if (AtEnd()) throw PlayFailure(what, LINE_END);
  const std::string_view word = rest.substr(0, WordLength(rest));
  // Cut by the raw word, quotes included, before those are dropped.
  rest = Trimmed(rest.substr(word.size()));
  return Unquoted(word);
}

double Words::NextSeconds() {
  constexpr std::string_view WHAT = "a number of seconds";
  const std::string word = Next(WHAT);
  const auto seconds = Strings::ParseNumber(word);
  if (!seconds || *seconds < 0 || *seconds > LONGEST_SECONDS) throw PlayFailure(WHAT, word);
  return *seconds;
}

int Words::NextWhole(std::string_view what, int most) {
  const std::string word = Next(what);
  const auto number = Strings::ParseNumber(word);
  // The range is checked before the cast, so the number fits an int. 2.5 is refused because its
  // floor is 2.
  if (!number || *number < 0 || *number > most || *number != std::floor(*number)) {
    throw PlayFailure(fmt::format("{} from 0 to {}", what, most), word);
  }
  return static_cast<int>(*number);
}

double Words::NextFraction(std::string_view what) {
  const std::string word = Next(what);
  const auto number = Strings::ParseNumber(word);
  if (!number || *number < 0 || *number > 1) throw PlayFailure(fmt::format("{} from 0 to 1", what), word);
  return *number;
}

std::string Words::Rest(std::string_view what) {
  if (AtEnd()) throw PlayFailure(what, LINE_END);
  return RestOrNothing();
}

// Leaves the rest empty, so AtEnd holds afterwards.
std::string Words::RestOrNothing() { return std::string(std::exchange(rest, {})); }

std::string Words::RestAsName(std::string_view what) { return Unquoted(Rest(what)); }

}  // namespace Playtest
