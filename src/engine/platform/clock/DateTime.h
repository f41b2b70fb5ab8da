#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
  double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
  double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }

  // The parts of "3 days, 04:05:06".
  int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
  int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
  int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
  int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// Which comes first in a text such as "03/04/2022".
enum class DateOrder { MonthFirst, DayFirst };

struct DateParts {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// What a calendar and a clock on the wall show, from year 1 to 9999. Dates compare and subtract by that reading,
// whatever their kinds; arithmetic stops at both ends. The default is the smallest date.
class DateTime {
 public:
  DateTime() = default;
  // Throws std::out_of_range for a date that does not exist: DateTime({2022, 12, 1}).
  explicit DateTime(const DateParts& parts, DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryCreate(const DateParts& parts, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime FromUnixSeconds(double seconds);

  // Accepts only what ToRoundTrip writes. A text with a zone gives local time.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);
  // Also "2022-12-05 10:00", "5.12.2022 10:00:00", "12/5/2022 10:00:00 AM", "5 December 2022" and the like.
  static std::optional<DateTime> Parse(std::string_view text, DateOrder order = DateOrder::MonthFirst);
  // "2022-12-05T10:00:00.0000000", then "+01:00" for a local time or "Z" for a universal one.
  std::string ToRoundTrip() const;

  DateParts Parts() const;
  int Year() const { return Parts().year; }
  int Month() const { return Parts().month; }
  int Day() const { return Parts().day; }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const;
  // In English.
  std::string_view MonthName() const;
  DateTimeKind Kind() const { return kind; }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TICKS_PER_DAY}; }
  // The same day at midnight.
  DateTime Date() const { return *this - TimeOfDay(); }

  // A date of unspecified kind counts as local.
  DateTime ToUtc() const;
  DateTime ToLocal() const;
  double UnixSeconds() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(DateTime other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(DateTime other) const { return ticks <=> other.ticks; }

 private:
  DateTime As(DateTimeKind newKind) const;
  TimeSpan LocalOffset() const;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};
