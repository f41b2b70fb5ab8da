#pragma once

#include "engine/platform/clock/DateTime.h"

struct DateRange {
  DateTime start;
  DateTime end;

  bool operator==(const DateRange&) const = default;
};

// Old saves hold dates in their country's own form, so a day up to 12 may have been read as the month. These guess
// from what the date is for whether that happened.
namespace DateRepair {

// A moment of the player's last visit: never later than now.
DateTime FixLastTime(DateTime parsed);
// A timer that began by the day of `lastTime` and runs for at most `maxSeconds`.
DateRange FixTimer(DateRange parsed, DateTime lastTime, int maxSeconds);

}  // namespace DateRepair
