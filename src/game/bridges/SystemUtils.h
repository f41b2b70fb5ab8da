#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock/DateTime.h"

namespace Quobblix::SystemUtils {

inline constexpr int MAX_DATE_DIFF_SECONDS = 7 * 24 * 60 * 60;

// Without a leading "air.".
std::string GetBundleID();
std::string GetBundleID(std::string_view bundleId);

// "1.2.3" gives 1002003. Anything but dotted integers, or a code too large, is logged and gives -1.
int ConvertVersionStringToCode(std::string_view version);
// 1002003 gives "1_2_3".
std::string ConvertVersionCodeToString(int code);
int AppVersionCode();

// Reads a date written in any country's way, this device's own first, and validates it.
DateTime DateTimeParse(std::string_view text, DateTime fallback = DateTime::Now());
// A saved date a week or more ahead probably had its day and month exchanged: gives the repaired one, or `fallback`.
DateTime GetValidatedDate(DateTime date, DateTime fallback);
// Drops the fraction of a second. None when the day is above 12.
std::optional<DateTime> SwapDayAndMonth(DateTime date);

// "en" for a language that the servers do not know.
std::string GetSystemLanguageISOCode();

std::string ConvertDoubleNullableToString(std::optional<double> value);
inline double ConvertDoubleNullableToDouble(std::optional<double> value) { return value.value_or(0); }
std::string ConvertIntegerNullableToString(std::optional<int> value);
inline int ConvertIntegerNullableToInteger(std::optional<int> value) { return value.value_or(0); }

// "True" or "False", as the servers and the logs have it.
inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Quobblix::SystemUtils

namespace SystemUtils = Quobblix::SystemUtils;
