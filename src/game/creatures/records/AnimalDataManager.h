#pragma once

#include <map>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"
#include "engine/base/maths/Math.h"
#include "engine/platform/clock/DateTime.h"
#include "game/creatures/records/AnimalData.h"
#include "game/rooms/core/RoomID.h"

struct EggTimes {
  DateTime start;
  DateTime end;
  int skipMinutes = 0;
};

// The creatures that the player has: a record for each kind, and where it was last seen. Every change is written
// through at once. A setter logs an error, and changes nothing, for a kind that has no record.
class AnimalDataManager : public Singleton<AnimalDataManager> {
 public:
  NAMED_MEMBER_ENUM(SavedDataKeys, Data, IsAnimalDataConverted, Number, EggHatching, EggStart, EggSkipMinutes, Egg,
                    tapToHatchCounter, feedToGrowCounter, babyType, babyState, babyStatus, RoomID)

  // Eggs keep at least this far apart along x.
  static constexpr float EGG_SPACING = 1;

  AnimalDataManager();

  // Null, with a logged error, when there is none. For use on the spot; after changing it call SaveAnimalData.
  AnimalData* GetAnimalData(AnimalTypes kind);
  bool AnimalExists(AnimalTypes kind) const { return records.contains(kind); }
  bool AnimalExists(AnimalTypes kind, AnimalLifeTypes stage) const;
  AnimalLifeTypes GetAnimalLifeType(AnimalTypes kind) const;
  // Those of earlier runs by their value, then the others as they came.
  std::vector<AnimalTypes> GetAnimalsOfLifeType(AnimalLifeTypes stage) const;
  int GetAnimalsCount(AnimalLifeTypes stage) const;

  // Replaces the kind's record if it has one.
  void AddNewAnimalData(AnimalTypes kind, AnimalData data);
  void SaveAnimalData(AnimalTypes kind);
  // With its positions.
  void RemoveAnimal(AnimalTypes kind);

  void SetAnimalLifeType(AnimalTypes kind, AnimalLifeTypes stage);
  void SetAnimalBabyState(AnimalTypes kind, AnimalBabyState state);
  void SetTapToHatchCounter(AnimalTypes kind, int taps);
  void SetIfAdultHasAppeared(AnimalTypes kind, bool hasAppeared);
  void SetEggEndHatchTime(AnimalTypes kind, DateTime end);
  void SetEggSkipMinutes(AnimalTypes kind, int minutes);
  // None when a saved date cannot be trusted.
  std::optional<EggTimes> TryGetAnimalStartAndEndEggTimes(AnimalTypes kind);
  // For testers: every egg's timer is over.
  void SkipAllHatching();

  // Also saves the open room as the creature's. The height is not saved.
  void SaveAnimalPosition(AnimalTypes kind, Vec3 position);
  std::optional<Vec3> TryGetSavedAnimalPosition(AnimalTypes kind) const;
  // And its room.
  void RemoveAnimalPosition(AnimalTypes kind);
  void SetAnimalRoomID(AnimalTypes kind, RoomID room);
  RoomID GetAnimalRoomID(AnimalTypes kind) const;

  // Where the eggs and newborns lie during this visit to a room. Never saved.
  void AddEggPosition(AnimalTypes kind, Vec3 position) { eggPositions[kind] = position; }
  void RemoveEggPosition(AnimalTypes kind) { eggPositions.erase(kind); }
  void ClearEggPositions() { eggPositions.clear(); }
  bool IsEggPositionOccupied(float x) const;

 private:
  void LoadSavedPosition(AnimalTypes kind);
  template <class T>
  void Change(AnimalTypes kind, T AnimalData::*field, std::type_identity_t<T> value);

  OrderedMap<AnimalTypes, AnimalData> records;
  std::map<AnimalTypes, Vec3> savedPositions;
  std::map<AnimalTypes, Vec3> eggPositions;
};
