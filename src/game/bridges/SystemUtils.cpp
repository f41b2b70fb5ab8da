/*
 * Converts bundle IDs, version codes, dates, language codes and optional numbers between the forms
 * that the services use. Dates take the longest path: DateTimeParse tries two orders of day and
 * month, the device's language deciding which comes first, and passes the first that parses to
 * GetValidatedDate, which may exchange the two through SwapDayAndMonth.
 */
#include "game/bridges/SystemUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "game/config/GameSettings.h"

namespace Quobblix::SystemUtils {
namespace {

constexpr int VERSION_GROUP = 1000;

constexpr std::string_view KNOWN_LANGUAGES[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
// Languages missing from the list above, each with the listed one that stands in for it.
constexpr std::pair<std::string_view, std::string_view> LANGUAGE_GROUPS[] = {
    {"nb", "no"}, {"nn", "no"}, {"hr", "sr"}, {"bs", "sr"}};

}  // namespace

std::string GetBundleID() { return GetBundleID(GameSettings::Current().bundleId); }

std::string GetBundleID(std::string_view bundleId) {
  constexpr std::string_view PREFIX = "air.";
  return std::string(bundleId.starts_with(PREFIX) ? bundleId.substr(PREFIX.size()) : bundleId);
}

int ConvertVersionStringToCode(std::string_view version) {
  int64_t code = 0;
  for (const std::string_view part : version.empty() ? std::vector{version} : Strings::Split(version, '.')) {
    const auto number = Strings::ParseInt(part);
    if (!number) {
      Log::Error(
          "SystemUtils.ConvertVersionStringToCode(string version) - string parameter couldn't be converted into an "
          "int");
      return -1;
    }
    // "1.2" gives 1 * 1000 + 2 = 1002 but "1.2.0" gives 1002000, so codes compare well only
    // between versions with the same number of groups.
    code = code * VERSION_GROUP + *number;
    // Tested after each part, so the code is within int before the next multiplication and the
    // 64-bit product stays far from its own limit.
    if (!std::in_range<int>(code)) {
      Log::Error("SystemUtils.ConvertVersionStringToCode(string version) - CHECKED and CAUGHT: {} overflows", version);
      return -1;
    }
  }
  return static_cast<int>(code);
}

std::string ConvertVersionCodeToString(int code) {
  const int upperGroups = code / VERSION_GROUP;
  // The first group takes all that is left and may pass 999: 2147000001 gives "2147_0_1".
  return fmt::format("{}_{}_{}", upperGroups / VERSION_GROUP, upperGroups % VERSION_GROUP, code % VERSION_GROUP);
}

int AppVersionCode() { return ConvertVersionStringToCode(AppInfo::VERSION); }

DateTime DateTimeParse(std::string_view text, DateTime fallback) {
  DateOrder orders[] = {DateOrder::MonthFirst, DateOrder::DayFirst};
  // "03/04/2024" is 4 March on an English device and 3 April on others. "25/04/2024" fails with
  // the month first, so there the second order reads it.
  if (GetSystemLanguageISOCode() != "en") std::swap(orders[0], orders[1]);
  for (const DateOrder order : orders) {
    if (const auto date = DateTime::Parse(text, order)) return GetValidatedDate(*date, fallback);
    Log::Info("DateTime parse failed with error: \"{}\" is not a date with the {} first", text,
              order == DateOrder::MonthFirst ? "month" : "day");
  }
  return fallback;
}

DateTime GetValidatedDate(DateTime date, DateTime fallback) {
  const DateTime limit = DateTime::Now().AddSeconds(MAX_DATE_DIFF_SECONDS);
  if (date < limit) return date;
  // On 13 March the limit is 20 March: a saved 3 December lies beyond it and becomes 12 March,
  // which passes. A saved 20 December has no counterpart, as there is no month 20, and gives
  // `fallback`.
  const auto swapped = SwapDayAndMonth(date);
  if (!swapped) {
    Log::Info("GetValidatedDate failed to retrieve alternative date with error: there is no month {}", date.Day());
  }
  return swapped && *swapped < limit ? *swapped : fallback;
}

std::optional<DateTime> SwapDayAndMonth(DateTime date) {
  DateParts parts = date.Parts();
  // The old month becomes a day of at most 12, which every month has, so only the new month can be
  // out of range.
  std::swap(parts.day, parts.month);
  return DateTime::TryCreate(parts);
}

std::string GetSystemLanguageISOCode() {
  std::string_view language = Device::Instance().language;
  for (const auto& [member, group] : LANGUAGE_GROUPS) {
    if (language == member) language = group;
  }
  return std::string(std::ranges::count(KNOWN_LANGUAGES, language) > 0 ? language : "en");
}

std::string ConvertDoubleNullableToString(std::optional<double> value) { return value ? fmt::to_string(*value) : ""; }

std::string ConvertIntegerNullableToString(std::optional<int> value) { return value ? std::to_string(*value) : ""; }

}  // namespace Quobblix::SystemUtils
