#pragma once

#include <optional>

#include "engine/base/Singleton.h"
#include "engine/platform/clock/DateTime.h"

// The source of DateTime::Now: the device's clock and time zone, until Set takes it over.
class WallClock : public Singleton<WallClock> {
 public:
  DateTime UtcNow() const;
  // How far local time is ahead of universal time at that moment.
  TimeSpan OffsetAt(DateTime utc) const;

  // From now on the clock shows `utc` and moves only by Advance, in a zone `offset` ahead of universal time.
  void Set(DateTime utc, TimeSpan offset = {});
  void Advance(TimeSpan span);

 private:
  std::optional<DateTime> setTime;
  TimeSpan setOffset;
};
