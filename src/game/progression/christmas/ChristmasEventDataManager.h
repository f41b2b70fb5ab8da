#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "game/core/data/Saved.h"
#include "game/creatures/AnimalTypes.h"

enum class ChristmasGiftTypes;

// Answers every date question of the Christmas event, by the local clock, and keeps what has been opened of its
// calendar. The event was held once, from 1 December 2022.
class ChristmasEventDataManager : public Singleton<ChristmasEventDataManager> {
 public:
  static constexpr const char* XMAS_TRACKING_CATEGORY = "Xmas";
  static constexpr int CHRISTMAS_EVENT_DURATION = 39;
  static constexpr int LAST_EVENT_GIFT_INDEX = 23;
  static constexpr int MAX_SKIPPED_DAYS_COUNT = 100;

  // It hatches from the calendar's egg.
  static constexpr AnimalTypes EventAnimalType() { return AnimalTypes::PolarBear; }

  DateTime CurrentDate() const { return DateTime::Now().AddDays(skippedDays); }
  DateTime InitialEventDate() const { return customEventDate; }
  DateTime EndEventDate() const { return customEventDate.AddDays(CHRISTMAS_EVENT_DURATION); }
  bool IsChristmasEventEnabled() const { return IsChristmasEggRewardEnabled() && CurrentDate() < EndEventDate(); }
  // From the event's start on, for ever.
  bool IsChristmasEggRewardEnabled() const { return IsAdventDayAvailable(0); }
  bool IsAdventDayAvailable(int index) const { return CurrentDate() >= customEventDate.AddDays(index); }
  // Negative once the day has come.
  float GetChristmasEggHatchSeconds() const;

  bool IsGiftUnlocked(int dayIndex) const;
  bool IsGiftUnlocked(ChristmasGiftTypes type) const { return IsGiftUnlocked(static_cast<int>(type)); }

  // Whether the box under the tree has been opened.
  bool IsAdventCalendarUnlocked() const { return isCalendarUnlocked.Get(); }
  void SetIsAdventCalendarUnlocked(bool value) { isCalendarUnlocked.Set(value); }
  // An entry for each day, above 0 once it is opened. It may be shorter than the calendar.
  const std::vector<int>& UnlockedGifts() const { return unlockedGifts.Get(); }
  void SetUnlockedGifts(std::vector<int> days) { unlockedGifts.Set(std::move(days)); }
  // Received and not yet used. Change them through the ChristmasConsumableGiftsDataManager.
  const std::vector<ChristmasGiftTypes>& UnlockedConsumableGifts() const { return unlockedConsumableGifts.Get(); }
  void SetUnlockedConsumableGifts(std::vector<ChristmasGiftTypes> gifts) {
    unlockedConsumableGifts.Set(std::move(gifts));
  }

  // For testers. The first two last until the game is closed; the date is "MM-dd" of this year.
  void DebugSkipDays(int daysCount);
  void DebugSetInitialEventDate(std::string_view date);
  void DebugClearGiftsData();

 private:
  static constexpr const char* GIFTS_DATA_KEY = "ChristmasGifts";
  static constexpr const char* CONSUMALBE_GIFTS_DATA_KEY = "ConsumableChristmasGifts";
  static constexpr const char* CALENDAR_DATA_KEY = "AdventCalendarUnlocked";
  static constexpr DateParts XMAS_EVENT_DATE = {2022, 12, 1};
  static std::string KeyOf(const char* prefix) { return prefix + std::to_string(XMAS_EVENT_DATE.year); }

  DateTime customEventDate{XMAS_EVENT_DATE};
  int skippedDays = 0;
  Saved<bool> isCalendarUnlocked{KeyOf(CALENDAR_DATA_KEY)};
  Saved<std::vector<int>> unlockedGifts{KeyOf(GIFTS_DATA_KEY)};
  Saved<std::vector<ChristmasGiftTypes>> unlockedConsumableGifts{KeyOf(CONSUMALBE_GIFTS_DATA_KEY)};
};
