/*
 * Answers from the system's clock and time zone until Set stores a time and an offset, and from
 * that pair afterwards.
 */
#include "engine/platform/clock/WallClock.h"

#include <chrono>
#include <ctime>

DateTime WallClock::UtcNow() const {
  if (setTime) return *setTime;
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(sinceEpoch.count());
}

TimeSpan WallClock::OffsetAt(DateTime utc) const {
  if (setTime) return setOffset;
  const auto seconds = static_cast<std::time_t>((utc - DateTime::FromUnixSeconds(0)).TotalSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  // Whole minutes, as the round-trip text has them.
  return TimeSpan::FromMinutes(static_cast<int>(local.tm_gmtoff / 60));
}

void WallClock::Set(DateTime utc, TimeSpan offset) {
  setTime = utc;
  setOffset = offset;
}

void WallClock::Advance(TimeSpan span) {
  // On a clock not yet set, this reads the device once more; Set then stops it at the later time.
  const DateTime later = UtcNow() + span;
  Set(later, OffsetAt(later));
}
