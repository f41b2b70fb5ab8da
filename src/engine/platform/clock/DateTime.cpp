/*
 * Does calendar arithmetic on a single 64-bit count of ticks since the start of year 1. Dates
 * enter through TryCreate, which checks the fields, or FromUnixSeconds, and Parts turns the count
 * back into fields. Adding a span goes through operator+, which keeps the count between 0 and
 * LAST_TICK. The kind is a label beside the count; ToUtc and ToLocal shift the count by the offset
 * that WallClock gives and then change the label.
 */
#include "engine/platform/clock/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/platform/clock/WallClock.h"

namespace {

constexpr int LAST_YEAR = 9999;
// The days from 1 January of year 1 to 1 January 1970.
constexpr int64_t DAYS_BEFORE_UNIX_EPOCH = 719'162;
constexpr int64_t DAYS_IN_ALL_YEARS = 3'652'059;
constexpr int64_t UNIX_EPOCH_TICKS = DAYS_BEFORE_UNIX_EPOCH * TimeSpan::TICKS_PER_DAY;
constexpr int64_t LAST_TICK = DAYS_IN_ALL_YEARS * TimeSpan::TICKS_PER_DAY - 1;

constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  constexpr auto LONGEST = static_cast<double>(LAST_TICK);
  // The clamp comes before the rounding, because llround has no defined result for a value beyond
  // 64 bits.
  return {std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LONGEST, LONGEST))};
}

DateTime::DateTime(const DateParts& parts, DateTimeKind kind) {
  const auto date = TryCreate(parts, kind);
  if (!date) throw std::out_of_range(fmt::format("There is no date {}-{}-{}", parts.year, parts.month, parts.day));
  *this = *date;
}

std::optional<DateTime> DateTime::TryCreate(const DateParts& parts, DateTimeKind kind) {
  if (!InRange(parts.year, 1, LAST_YEAR) || !InRange(parts.month, 1, 12) || !InRange(parts.day, 1, 31) ||
      !InRange(parts.hour, 0, 23) || !InRange(parts.minute, 0, 59) || !InRange(parts.second, 0, 59)) {
    return std::nullopt;
  }
  // The range check lets every day up to 31 through; ok() turns down the likes of 30 February.
  const std::chrono::year_month_day day = std::chrono::year(parts.year) / parts.month / parts.day;
  if (!day.ok()) return std::nullopt;

  DateTime date;
  date.kind = kind;
  // Days before 1970 count as negative here. 2 January 1970, 01:00, comes to 719'163 days and one
  // hour of ticks.
  date.ticks = UNIX_EPOCH_TICKS + std::chrono::sys_days(day).time_since_epoch().count() * TimeSpan::TICKS_PER_DAY +
               parts.hour * TimeSpan::TICKS_PER_HOUR + parts.minute * TimeSpan::TICKS_PER_MINUTE +
               parts.second * TimeSpan::TICKS_PER_SECOND;
  return date;
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() { return WallClock::Instance().UtcNow().As(DateTimeKind::Utc); }

DateTime DateTime::MaxValue() { return MinValue() + TimeSpan{LAST_TICK}; }

DateTime DateTime::FromUnixSeconds(double seconds) {
  return (MinValue() + TimeSpan{UNIX_EPOCH_TICKS}).AddSeconds(seconds).As(DateTimeKind::Utc);
}

double DateTime::UnixSeconds() const { return TimeSpan{ToUtc().ticks - UNIX_EPOCH_TICKS}.TotalSeconds(); }

DateParts DateTime::Parts() const {
  // The count is never negative, so the division simply drops the time of day.
  const std::chrono::days sinceEpoch(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_UNIX_EPOCH);
  const std::chrono::year_month_day day{std::chrono::sys_days(sinceEpoch)};
  return {.year = static_cast<int>(day.year()),
          .month = static_cast<int>(static_cast<unsigned>(day.month())),
          .day = static_cast<int>(static_cast<unsigned>(day.day())),
          .hour = Hour(),
          .minute = Minute(),
          .second = Second()};
}

int DateTime::Millisecond() const {
  // Multiplies before it divides, to keep the digits: 1'234'567 ticks past the second give 123.
  return static_cast<int>(ticks % TimeSpan::TICKS_PER_SECOND * 1000 / TimeSpan::TICKS_PER_SECOND);
}

std::string_view DateTime::MonthName() const { return MONTH_NAMES[static_cast<size_t>(Month() - 1)]; }

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum = *this;
  // Limits the span rather than the sum, so the addition cannot overflow. A day taken from the
  // smallest date leaves it at 0.
  sum.ticks += std::clamp(span.ticks, -ticks, LAST_TICK - ticks);
  return sum;
}

DateTime DateTime::As(DateTimeKind newKind) const {
  DateTime date = *this;
  date.kind = newKind;
  return date;
}

// The offset depends on the universal time, which depends on the offset; a second look settles it.
TimeSpan DateTime::LocalOffset() const {
  const WallClock& clock = WallClock::Instance();
  // Reads the local time as if it were universal, to get a first offset. One hour ahead of
  // universal time, 12:00 local is looked up at 12:00 and then at 11:00, the true moment.
  const DateTime guess = As(DateTimeKind::Utc);
  return clock.OffsetAt(guess - clock.OffsetAt(guess));
}

DateTime DateTime::ToUtc() const {
  return kind == DateTimeKind::Utc ? *this : (*this - LocalOffset()).As(DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
  // A date of unspecified kind already counts as local, so it only gets the label.
  return (kind == DateTimeKind::Utc ? *this + WallClock::Instance().OffsetAt(*this) : *this).As(DateTimeKind::Local);
}

std::string DateTime::ToRoundTrip() const {
  const DateParts parts = Parts();
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", parts.year, parts.month, parts.day,
                                 parts.hour, parts.minute, parts.second, ticks % TimeSpan::TICKS_PER_SECOND);
  if (kind == DateTimeKind::Utc) text += 'Z';
  if (kind == DateTimeKind::Local) {
    const TimeSpan offset = LocalOffset();
    // Hours and Minutes both carry the offset's sign, so it is written once and taken off each:
    // three and a half hours behind gives -3 and -30, written "-03:30".
    text += fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                        std::abs(offset.Minutes()));
  }
  return text;
}
