/*
 * Trims, splits, joins, replaces, changes case and parses numbers, without using the locale. The
 * public case and number functions are thin fronts for the two private helpers.
 */
#include "engine/base/Strings.h"

#include <charconv>

namespace Strings {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars accepts no leading plus, so "+5" is read as "5". "+-5" keeps its plus and therefore
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Requiring the parse to stop at the end refuses "12a". Empty text and a number out of range
  // come back as errors, and so as nullopt too.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& letter : shifted) {
    // Only the 26 ASCII letters move, as 'Q' - 'A' + 'a' gives 'q'. Other bytes, such as those of
    // UTF-8 letters, stay as they are.
    if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
  }
  return shifted;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const size_t first = text.find_first_not_of(BLANKS);
  // Text of blanks alone must leave here, as the length below needs a first and a last character.
  // For " ab " these are 1 and 2, so the length is 2.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  // Each step cuts off the piece and its separator: "a,,b" gives "a", "" and "b".
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) joined.append(i > 0 ? separator : "").append(pieces[i]);
  return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 for ever without shortening the text, so it replaces nothing.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    // The search goes on behind the match and never looks at inserted text: replacing "a" by "aa"
    // in "aba" ends with "aabaa".
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::optional<long long> ParseInteger(std::string_view text) { return Parse<long long>(text); }
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

}  // namespace Strings
