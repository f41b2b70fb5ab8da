/*
 * Works out the event's dates from a start that testers can move and a clock they can push ahead,
 * and decides from these and the saved progress whether a gift counts as opened. Moved dates live
 * in memory, while clearing the gifts writes to the saved values and to the creature's record.
 */
#include "game/progression/christmas/ChristmasEventDataManager.h"

#include "engine/base/Log.h"
#include "game/creatures/records/AnimalDataManager.h"

namespace {

// The digit check keeps std::stoi from throwing. "12-01" becomes 1201, which is month 12 and day
// 1.
std::optional<DateTime> ParseMonthAndDay(std::string_view date, int year) {
  std::string digits(date);
  std::erase(digits, '-');
  if (digits.size() != 4 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return DateTime::TryCreate({year, std::stoi(digits.substr(0, 2)), std::stoi(digits.substr(2))});
}

}  // namespace

// With the start on 1 December, 23 days later is 24 December, so noon on the 23rd gives 43200.
float ChristmasEventDataManager::GetChristmasEggHatchSeconds() const {
  return static_cast<float>((customEventDate.AddDays(LAST_EVENT_GIFT_INDEX) - CurrentDate()).TotalSeconds());
}

// A day past the end of the saved list counts as closed.
bool ChristmasEventDataManager::IsGiftUnlocked(int dayIndex) const {
  const std::vector<int>& days = UnlockedGifts();
  const bool isOpened = dayIndex >= 0 && dayIndex < std::ssize(days) && days[dayIndex] > 0;
  return isOpened && IsAdventCalendarUnlocked() && IsAdventDayAvailable(dayIndex);
}

void ChristmasEventDataManager::DebugSkipDays(int daysCount) {
  // A negative count adds 0, so this can't turn the clock back.
  skippedDays += std::clamp(daysCount, 0, MAX_SKIPPED_DAYS_COUNT);
}

void ChristmasEventDataManager::DebugSetInitialEventDate(std::string_view date) {
  if (const std::optional<DateTime> start = ParseMonthAndDay(date, DateTime::Now().Year())) {
    customEventDate = *start;
  } else {
    Log::Warning("Wrong date format: {}. Correct format: MM-dd, e.g. 12-01", date);
  }
}

void ChristmasEventDataManager::DebugClearGiftsData() {
  SetIsAdventCalendarUnlocked(false);
  SetUnlockedGifts({});
  SetUnlockedConsumableGifts({});

  AnimalDataManager& animals = AnimalDataManager::Instance();
  if (!animals.AnimalExists(EventAnimalType())) return;
  animals.SetAnimalLifeType(EventAnimalType(), AnimalLifeTypes::None);
  animals.SetTapToHatchCounter(EventAnimalType(), 0);
}
