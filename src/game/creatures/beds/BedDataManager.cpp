/*
 * Loads a record for every bed type when it is constructed and keeps them in one map, from which
 * all questions about sleepers are answered. Each change made here alters the map first and then
 * writes that bed's whole record under its own key. A caller that edits through the pointer from
 * GetBedData has to save by itself.
 */
#include "game/creatures/beds/BedDataManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/core/data/SavedDataHelper.h"

namespace {

auto SleepOf(AnimalTypes kind) {
  // Only a running sleep counts: a seat keeps its last kind after the sleep has ended, and that
  // must not match.
  return [kind](const BedSeatSaveData& seat) { return seat.IsActive && seat.AnimalType == kind; };
}

void EndSleep(BedSeatSaveData& seat, DateTime when) {
  seat.SleepEndTime = SavedDataHelper::DateToString(when);
  seat.IsActive = false;
}

void ForgetSleeper(BedSeatSaveData& seat) {
  seat.AnimalType = AnimalTypes::None;
  seat.IsActive = seat.IsSelfEquiped = false;
}

}  // namespace

BedDataManager::BedDataManager() {
  for (const BedType type : EnumValues<BedType>()) {
    BedData& bed = bedData[type] = SavedDataHelper::GetFromJson<BedData>(GetBedDataKey(type));
    // Adds missing seats but never cuts saved ones: a Hammock saved with one seat gets a second,
    // one with three keeps three.
    bed.Seats.resize(std::max(bed.Seats.size(), static_cast<size_t>(SeatCount(type))));
  }
}

BedData* BedDataManager::GetBedData(BedType type) {
  // Looked up first, because the index operator would add an empty bed for an unknown type.
  if (bedData.contains(type)) return &bedData[type];
  Log::Error("Bed data was not found! Bed type: {}", EnumName(type));
  return nullptr;
}

void BedDataManager::SaveBedData(BedType type) const {
  SavedDataHelper::SetAsJson(GetBedDataKey(type), bedData.at(type));
}

std::optional<DateRange> BedDataManager::TryGetBedStartAndEndTimes(BedType type, int seat) const {
  const BedSeatSaveData& record = bedData.at(type).Seats.at(static_cast<size_t>(seat));
  DateRange sleep;
  // Both dates have to be read, or the half-filled range is dropped.
  const bool isRead = SavedDataHelper::TryGetUnfixedDateTime(record.SleepEndTime.value_or(""), sleep.end) &&
                      SavedDataHelper::TryGetUnfixedDateTime(record.SleepStartTime.value_or(""), sleep.start);
  return isRead ? std::optional(sleep) : std::nullopt;
}

void BedDataManager::SetIfBedSeatIsActive(BedType type, int seat, bool isActive) {
  BedData* bed = GetBedData(type);
  if (!bed || seat < 0 || seat >= std::ssize(bed->Seats)) return;
  bed->Seats[static_cast<size_t>(seat)].IsActive = isActive;
  SaveBedData(type);
}

std::optional<BedType> BedDataManager::IsAnimalSleepingAnywhere(AnimalTypes kind) const {
  for (const auto& [type, bed] : bedData) {
    if (std::ranges::any_of(bed.Seats, SleepOf(kind))) return type;
  }
  return std::nullopt;
}

void BedDataManager::SetBedWithAnimalAsEmpty(BedType type, AnimalTypes kind) {
  std::vector<BedSeatSaveData>& seats = bedData.at(type).Seats;
  const auto seat = std::ranges::find_if(seats, SleepOf(kind));
  if (seat == seats.end()) return;
  // A repeated call finds no active seat, so the first end time stands.
  EndSleep(*seat, DateTime::Now());
  SaveBedData(type);
}

void BedDataManager::SetBedAsEmpty(BedType type) {
  const std::vector<BedSeatSaveData>& seats = bedData.at(type).Seats;
  const auto seat = std::ranges::find(seats, true, &BedSeatSaveData::IsActive);
  // The first active seat is also the first active one of its kind, so the search by kind ends the
  // same sleep.
  if (seat != seats.end()) SetBedWithAnimalAsEmpty(type, seat->AnimalType);
}

template <class Change>
void BedDataManager::ChangeSeats(Change change) {
  for (auto& [type, bed] : bedData) {
    bool isChanged = false;
    // Does not stop at the first change, so every seat gets its turn before the single save.
    for (BedSeatSaveData& seat : bed.Seats) isChanged |= change(seat);
    if (isChanged) SaveBedData(type);
  }
}

void BedDataManager::TryRemoveAnimalFromBed(AnimalTypes kind) {
  ChangeSeats([kind](BedSeatSaveData& seat) {
    // Goes by the kind alone, so seats whose sleep is long over forget the creature too.
    if (seat.AnimalType != kind) return false;
    ForgetSleeper(seat);
    return true;
  });
}

void BedDataManager::ResetAllBedsEndTimes() {
  ChangeSeats([](BedSeatSaveData& seat) {
    EndSleep(seat, DateTime::MinValue());
    return true;
  });
}

void BedDataManager::ClearBedData() {
  ChangeSeats([](BedSeatSaveData& seat) {
    ForgetSleeper(seat);
    return true;
  });
}
