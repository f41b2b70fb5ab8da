/*
 * Reads dates from text with one broad regular expression. Parse matches it, ReadDay decides which
 * field is year, month and day, and TryCreate turns down values that the pattern lets through,
 * such as month 13. A text with a zone is shifted to universal time and comes out local; one
 * without stays unspecified. ParseRoundTrip first insists on the strict form, then leaves the
 * reading to Parse.
 */
#include <regex>

#include "engine/base/Strings.h"
#include "engine/platform/clock/DateTime.h"

namespace {

using Match = std::match_results<std::string_view::const_iterator>;

constexpr size_t LONGEST_DATE_TEXT = 80;
constexpr size_t FRACTION_DIGITS = 7;
constexpr int LAST_SHORT_YEAR_OF_THIS_CENTURY = 49;

int Number(const Match::value_type& group) { return Strings::ParseInt(group.str()).value_or(0); }

// `word` is a month's English name or at least its first three letters; 0 when it is neither.
int MonthNamed(std::string word) {
  // Two letters can fit several months: "ma" begins both March and May.
  if (word.size() < 3) return 0;
  for (char& letter : word) letter = static_cast<char>(std::tolower(letter));
  // Takes on the case of the names in MonthName, so "DEC" and "dec" both match "December".
  word[0] = static_cast<char>(std::toupper(word[0]));
  for (int month = 1; month <= 12; ++month) {
    if (DateTime({.month = month}).MonthName().starts_with(word)) return month;
  }
  return 0;
}

std::optional<DateParts> ReadDay(const Match& match, DateOrder order) {
  const int first = Number(match[1]);
  const int second = Number(match[2]);
  int last = Number(match[3]);
  const int firstAsMonth = MonthNamed(match[1]);
  const int secondAsMonth = MonthNamed(match[2]);

  // Four digits in front are a year, and the month comes next whatever `order` says.
  if (!firstAsMonth && match[1].length() == 4) return DateParts{first, secondAsMonth ? secondAsMonth : second, last};
  // 49 becomes 2049 and 50 becomes 1950. Years of one or three digits are refused.
  if (match[3].length() == 2)
    last += last <= LAST_SHORT_YEAR_OF_THIS_CENTURY ? 2000 : 1900;
  else if (match[3].length() != 4)
    return std::nullopt;

  if (firstAsMonth) return DateParts{last, firstAsMonth, second};
  if (secondAsMonth) return DateParts{last, secondAsMonth, first};
  return order == DateOrder::MonthFirst ? DateParts{last, first, second} : DateParts{last, second, first};
}

// "Z", "+01:00" or "-0330".
TimeSpan ZoneOffset(const std::string& zone) {
  if (zone.size() == 1) return {};
  // The minutes are the last two characters, with or without a colon before them.
  const TimeSpan offset = TimeSpan::FromHours(std::stoi(zone.substr(1, 2))) +
                          TimeSpan::FromMinutes(std::stoi(zone.substr(zone.size() - 2)));
  return zone[0] == '-' ? -offset : offset;
}

}  // namespace

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
  static const std::regex PATTERN(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}(Z|[+-]\d\d:\d\d)?)");
  if (text.size() > LONGEST_DATE_TEXT || !std::regex_match(text.begin(), text.end(), PATTERN)) return std::nullopt;
  return Parse(text);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateOrder order) {
  static const std::regex PATTERN(
      R"(\s*(\d{1,4}|[a-z]{3,9})[-/., ]+(\d{1,2}|[a-z]{3,9})[-/., ]+(\d{1,4})\.?)"  // the day
      R"((?:[T, ]+(\d{1,2})[:.](\d\d)(?:[:.](\d\d)(?:\.(\d+))?)?)"                  // the time
      R"(\s*(?:([ap])\.? ?m\.?)?\s*(Z|[+-]\d\d:?\d\d)?)?\s*)",                      // half of the day, zone
      std::regex::icase);
  // Groups 1 to 3 are the day's fields, which ReadDay takes by number.
  enum Group { HOUR = 4, MINUTE, SECOND, FRACTION, HALF_OF_DAY, ZONE };

  Match match;
  if (text.size() > LONGEST_DATE_TEXT || !std::regex_match(text.begin(), text.end(), match, PATTERN)) return {};
  std::optional<DateParts> parts = ReadDay(match, order);
  if (!parts) return std::nullopt;

  parts->hour = Number(match[HOUR]);
  parts->minute = Number(match[MINUTE]);
  parts->second = Number(match[SECOND]);
  if (match[HALF_OF_DAY].matched && parts->hour <= 12) {
    // 12 AM becomes 0, 12 PM stays 12 and 5 PM becomes 17.
    parts->hour = parts->hour % 12 + (std::tolower(*match[HALF_OF_DAY].first) == 'p' ? 12 : 0);
  }

  // With a zone the fields still show that zone's time. The label Utc becomes true once ZoneOffset
  // is taken off below, and ToLocal shifts only dates that carry it.
  const auto date = TryCreate(*parts, match[ZONE].matched ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  if (!date) return std::nullopt;
  std::string fraction = match[FRACTION];
  // Pads or cuts to seven digits, so that the number counts ticks: "25" becomes 2500000, a quarter
  // of a second.
  fraction.resize(FRACTION_DIGITS, '0');
  const DateTime exact = *date + TimeSpan{std::stoi(fraction)};
  return match[ZONE].matched ? (exact - ZoneOffset(match[ZONE])).ToLocal() : exact;
}
