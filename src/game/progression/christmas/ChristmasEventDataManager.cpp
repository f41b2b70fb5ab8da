#include "game/progression/christmas/ChristmasEventDataManager.h"

#include "engine/platform/DateTime.h"

namespace {

constexpr DateParts EVENT_START = {2022, 12, 1};
constexpr int EVENT_DAYS = 39;

}  // namespace

bool ChristmasEventDataManager::IsChristmasEventEnabled() const {
  const DateTime start(EVENT_START);
  const DateTime now = DateTime::Now();
  return start <= now && now < start.AddDays(EVENT_DAYS);
}
