#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/reflect/Fields.h"
#include "game/core/data/DateRepair.h"
#include "game/creatures/AnimalTypes.h"

// The names are saved keys. Shell and BeachBed stand in the second room, the others in the main one.
NAMED_ENUM(BedType, JungleBed = 1, Hammock, Shell, Pineapple, BeachBed, CrownBed = 7, ElephantBed)

// The fields' names and order are the saved form.
struct BedSeatSaveData {
  AnimalTypes AnimalType = AnimalTypes::None;
  bool IsActive = false;
  bool IsSelfEquiped = false;
  std::optional<std::string> SleepStartTime = std::nullopt;
  std::optional<std::string> SleepEndTime = std::nullopt;
  RECORD_FIELDS(AnimalType, IsActive, IsSelfEquiped, SleepStartTime, SleepEndTime)
};

struct BedData {
  std::vector<BedSeatSaveData> Seats;
  RECORD_FIELDS(Seats)
};

// Who sleeps where, and until when. It knows of the beds in every room, and writes each change through at once.
class BedDataManager : public Singleton<BedDataManager> {
 public:
  static int SeatCount(BedType type) { return type == BedType::Hammock || type == BedType::ElephantBed ? 2 : 1; }
  static std::string GetBedDataKey(BedType type) { return EnumName(type) + "Data"; }

  BedDataManager();

  // It has at least the bed's number of seats. Null, with a logged error, for a number that is no bed. For use on the
  // spot; after changing it call SaveBedData.
  BedData* GetBedData(BedType type);
  void SaveBedData(BedType type) const;
  // None when a saved date cannot be trusted.
  std::optional<DateRange> TryGetBedStartAndEndTimes(BedType type, int seat) const;
  void SetIfBedSeatIsActive(BedType type, int seat, bool isActive);

  // The bed that it sleeps in.
  std::optional<BedType> IsAnimalSleepingAnywhere(AnimalTypes kind) const;
  // These two end one sleep now: that of the kind, or the bed's first.
  void SetBedWithAnimalAsEmpty(BedType type, AnimalTypes kind);
  void SetBedAsEmpty(BedType type);
  // For a creature that leaves the house: no seat remembers it.
  void TryRemoveAnimalFromBed(AnimalTypes kind);

  // For testers.
  void ResetAllBedsEndTimes();
  void ClearBedData();

 private:
  // Saves the beds in which `change` answers true for a seat.
  template <class Change>
  void ChangeSeats(Change change);

  std::map<BedType, BedData> bedData;
};
