/*
 * Builds one record out of the separate keys of an older save. The stage, kept under the kind's
 * own key, decides whether there is a creature at all. The spawn id is read next because it
 * numbers the remaining keys; then the egg's dates are repaired in place and the fields gathered.
 */
#include "game/creatures/records/LegacyAnimalData.h"

#include <fmt/core.h>

#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"

namespace {

using Key = AnimalDataManager::SavedDataKeys;

// The fallback passes through int as well, so one function serves both counters and enums.
template <class T>
T ReadNumber(const SavedKey& key, T fallback) {
  return static_cast<T>(SavedData::GetInt(key.text, static_cast<int>(fallback)));
}

std::string ReadDateText(const SavedKey& key) {
  DateTime date;
  SavedDataHelper::TryGetUnfixedDateTimeByKey(key, date);
  return SavedDataHelper::DateToString(date);
}

// Outside a room the longest time will do, since an egg shortens its own timer when it is placed.
void RepairEggDates(AnimalTypes kind, int spawnId) {
  const Ref<RoomBase> room = RoomBase::Current();
  const float hatchTime =
      room ? room->AnimalsManager().GetHatchTime(kind, spawnId) : AnimalsManager::LONGEST_HATCH_TIME;
  const SavedKey startKey(Key::EggStart, spawnId);
  const SavedKey endKey(Key::Egg, spawnId);
  // The hatch time loses its fraction here. Without a result, both keys stay as they were.
  if (const auto dates = PlayerDataManager::Instance().LoadAndFixDate(startKey, endKey, static_cast<int>(hatchTime))) {
    SavedDataHelper::SetDateTime(startKey, dates->start);
    SavedDataHelper::SetDateTime(endKey, dates->end);
  }
}

}  // namespace

AnimalData LegacyAnimalData::GetConvertedData(AnimalTypes kind) {
  const AnimalLifeTypes stage = ReadNumber(kind, AnimalLifeTypes::None);
  if (stage < AnimalLifeTypes::Egg) return {};

  const int id = ReadNumber(EnumName(kind) + EnumName(Key::Number), 0);
  // This must come before the dates are read below, because it writes the repaired ones back to
  // the same keys.
  RepairEggDates(kind, id);
  AnimalData data{
      .SpawnId = id,
      .Type = kind,
      .HatchCounter = ReadNumber({Key::tapToHatchCounter, id}, 0),
      .FeedToGrowCounter = ReadNumber({Key::feedToGrowCounter, id}, 0),
      .BabyState = ReadNumber({Key::babyState, id}, AnimalBabyState::CanInteract),
      .BabyStatus = ReadNumber({Key::babyStatus, id}, AnimalBabyStatus::Idle),
      .IsEggPlaced = SavedDataHelper::GetBool({Key::EggHatching, id}),
      .HasAdultAppeared = SavedDataHelper::GetBool(fmt::format("animalId {}_first_time_appear", id)),
  };
  // The last shown stage is handed over as raw text, since it may be a name as well as a number.
  data.SetAnimalLifeType(stage, SavedData::GetString(SavedKey(Key::babyType, id).text));
  data.SetSavedTime(ReadDateText({Key::EggStart, id}), ReadDateText({Key::Egg, id}),
                    ReadNumber({Key::EggSkipMinutes, id}, 0));
  return data;
}
