/*
 * Weighs a date against its twin with day and month exchanged, and keeps the one that fits better.
 */
#include "game/core/data/DateRepair.h"

#include <algorithm>
#include <cmath>

#include "game/bridges/SystemUtils.h"

DateTime DateRepair::FixLastTime(DateTime parsed) {
  const DateTime now = DateTime::Now();
  const auto swapped = SystemUtils::SwapDayAndMonth(parsed.Date());
  // On 10 May, 5 March becomes 3 May, the later of two past readings. A date still ahead becomes
  // now.
  return swapped && *swapped > parsed && *swapped < now ? *swapped : std::min(parsed, now);
}

DateRange DateRepair::FixTimer(DateRange parsed, DateTime lastTime, int maxSeconds) {
  const auto start = SystemUtils::SwapDayAndMonth(parsed.start);
  const auto end = SystemUtils::SwapDayAndMonth(parsed.end);
  if (!start || !end) return parsed;

  // Rounded up to whole minutes: 90 seconds allow 2 minutes.
  const TimeSpan longest = TimeSpan::FromMinutes(std::ceil(maxSeconds / 60.0));
  const bool impossible =
      parsed.start > DateTime::Now() || lastTime.Date() < parsed.start.Date() || parsed.end - parsed.start > longest;
  // Where both readings are possible, the one that ends sooner wins.
  const bool swappedEndsSooner = *end < parsed.end && *end - *start <= longest;
  return impossible || swappedEndsSooner ? DateRange{*start, *end} : parsed;
}
