/*
 * Holds the creatures' records in memory and mirrors changes to the saved data, under keys built
 * from the kind's name. The constructor loads the records, converting an older save where needed,
 * and reads each creature's last position. From then on the setters for record fields go through
 * Change, which finds the record, writes one field and saves the whole record as JSON. Positions
 * and rooms have keys of their own outside the record, while egg positions live only in memory.
 */
#include "game/creatures/records/AnimalDataManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "game/bridges/MathUtils.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/creatures/records/LegacyAnimalData.h"
#include "game/rooms/core/RoomBase.h"

namespace {

using Key = AnimalDataManager::SavedDataKeys;

std::string DataKey(AnimalTypes kind) { return EnumName(kind) + EnumName(Key::Data); }
std::string RoomKey(AnimalTypes kind) { return EnumName(kind) + EnumName(Key::RoomID); }
std::string XKey(AnimalTypes kind) { return EnumName(kind) + "x"; }
std::string ZKey(AnimalTypes kind) { return EnumName(kind) + "z"; }

float ReadCoordinate(const std::string& key) {
  const float value = MathUtils::ParseFloat(SavedData::GetString(key, "0"));
  // A NaN would pass through a later clamp unchanged, so a value that is not finite becomes 0.
  return std::isfinite(value) ? value : 0;
}

}  // namespace

AnimalDataManager::AnimalDataManager() {
  const bool isConverted = SavedDataHelper::GetBool(Key::IsAnimalDataConverted);
  // A first run has no old keys to read, so it goes straight to setting the flag.
  const bool isOlderSave = !isConverted && !SavedData::CurrentSession().first_run;
  for (const AnimalTypes kind : EnumValues<AnimalTypes>()) {
    // A record outranks the flag, or damage to that one key would empty the house.
    const bool needsConverting = isOlderSave && !SavedData::HasKey(DataKey(kind));
    AnimalData data = needsConverting ? LegacyAnimalData::GetConvertedData(kind)
                                      : SavedDataHelper::GetFromJson<AnimalData>(DataKey(kind));
    // A stage below Egg means that the player does not have this kind. It gets no entry, and
    // AnimalExists answers false for it.
    if (data.LifeType < AnimalLifeTypes::Egg) continue;
    records[kind] = std::move(data);
    LoadSavedPosition(kind);
    if (needsConverting) SaveAnimalData(kind);
  }
  // The flag comes last: a start cut short before this line converts, next time, just the kinds
  // that still have no record.
  if (!isConverted) SavedDataHelper::SetBool(Key::IsAnimalDataConverted, true);
}

void AnimalDataManager::LoadSavedPosition(AnimalTypes kind) {
  // Having x is enough to count as a saved position; a missing z then reads as 0.
  if (SavedData::HasKey(XKey(kind))) savedPositions[kind] = {ReadCoordinate(XKey(kind)), 0, ReadCoordinate(ZKey(kind))};
}

AnimalData* AnimalDataManager::GetAnimalData(AnimalTypes kind) {
  AnimalData* data = records.Find(kind);
  if (!data) Log::Error("Animal data was not found! AnimalType: {}", EnumName(kind));
  return data;
}

bool AnimalDataManager::AnimalExists(AnimalTypes kind, AnimalLifeTypes stage) const {
  return AnimalExists(kind) && GetAnimalLifeType(kind) == stage;
}

AnimalLifeTypes AnimalDataManager::GetAnimalLifeType(AnimalTypes kind) const {
  const AnimalData* data = records.Find(kind);
  return data ? data->LifeType : AnimalLifeTypes::None;
}

std::vector<AnimalTypes> AnimalDataManager::GetAnimalsOfLifeType(AnimalLifeTypes stage) const {
  std::vector<AnimalTypes> kinds;
  for (const auto& [kind, data] : records) {
    if (data.LifeType == stage) kinds.push_back(kind);
  }
  return kinds;
}

int AnimalDataManager::GetAnimalsCount(AnimalLifeTypes stage) const {
  return static_cast<int>(
      std::ranges::count_if(records, [&](const auto& entry) { return entry.second.LifeType == stage; }));
}

void AnimalDataManager::AddNewAnimalData(AnimalTypes kind, AnimalData data) {
  records[kind] = std::move(data);
  SaveAnimalData(kind);
}

void AnimalDataManager::SaveAnimalData(AnimalTypes kind) {
  if (const AnimalData* data = GetAnimalData(kind)) SavedDataHelper::SetAsJson(DataKey(kind), *data);
}

void AnimalDataManager::RemoveAnimal(AnimalTypes kind) {
  records.erase(kind);
  // If this key stayed, the next start would load the creature again. The old numbered keys cannot
  // bring it back, since the constructor has set the flag.
  SavedData::DeleteKey(DataKey(kind));
  RemoveAnimalPosition(kind);
  RemoveEggPosition(kind);
}

// type_identity_t keeps `value` out of the deduction, so T comes from the field alone. That is how
// a date's text can be passed for EggHatchTime, whose T is an optional string.
template <class T>
void AnimalDataManager::Change(AnimalTypes kind, T AnimalData::*field, std::type_identity_t<T> value) {
  AnimalData* data = GetAnimalData(kind);
  if (!data) return;
  data->*field = std::move(value);
  SaveAnimalData(kind);
}

void AnimalDataManager::SetAnimalLifeType(AnimalTypes kind, AnimalLifeTypes stage) {
  Change(kind, &AnimalData::LifeType, stage);
}

void AnimalDataManager::SetAnimalBabyState(AnimalTypes kind, AnimalBabyState state) {
  Change(kind, &AnimalData::BabyState, state);
}

void AnimalDataManager::SetTapToHatchCounter(AnimalTypes kind, int taps) {
  Change(kind, &AnimalData::HatchCounter, taps);
}

void AnimalDataManager::SetIfAdultHasAppeared(AnimalTypes kind, bool hasAppeared) {
  Change(kind, &AnimalData::HasAdultAppeared, hasAppeared);
}

void AnimalDataManager::SetEggEndHatchTime(AnimalTypes kind, DateTime end) {
  Change(kind, &AnimalData::EggHatchTime, SavedDataHelper::DateToString(end));
}

void AnimalDataManager::SetEggSkipMinutes(AnimalTypes kind, int minutes) {
  Change(kind, &AnimalData::SkipMinutes, minutes);
}

std::optional<EggTimes> AnimalDataManager::TryGetAnimalStartAndEndEggTimes(AnimalTypes kind) {
  const AnimalData* data = GetAnimalData(kind);
  if (!data) return std::nullopt;
  EggTimes times;
  times.skipMinutes = data->SkipMinutes;
  // The end is parsed only once the start has been read. If either fails, the half-filled times
  // are dropped.
  const bool isReadable = SavedDataHelper::TryGetUnfixedDateTime(data->EggStartTime.value_or(""), times.start) &&
                          SavedDataHelper::TryGetUnfixedDateTime(data->EggHatchTime.value_or(""), times.end);
  return isReadable ? std::optional(times) : std::nullopt;
}

void AnimalDataManager::SkipAllHatching() {
  // The earliest possible date goes into every record, whatever its stage, and each one is saved
  // in turn.
  for (const AnimalTypes kind : records.Keys()) SetEggEndHatchTime(kind, DateTime::MinValue());
}

void AnimalDataManager::SaveAnimalPosition(AnimalTypes kind, Vec3 position) {
  savedPositions[kind] = position;
  // Only the saved text is rounded: an x of 3.14159 stays exact in memory for this run and comes
  // back as 3.14 in the next.
  SavedData::SetString(XKey(kind), fmt::format("{:.2f}", position.x));
  SavedData::SetString(ZKey(kind), fmt::format("{:.2f}", position.z));
  // With no room open, the creature is put down as being in Main.
  const Ref<RoomBase> room = RoomBase::Current();
  SetAnimalRoomID(kind, room ? room->RoomID() : RoomID::Main);
}

std::optional<Vec3> AnimalDataManager::TryGetSavedAnimalPosition(AnimalTypes kind) const {
  const auto found = savedPositions.find(kind);
  return found != savedPositions.end() ? std::optional(found->second) : std::nullopt;
}

void AnimalDataManager::RemoveAnimalPosition(AnimalTypes kind) {
  savedPositions.erase(kind);
  for (const std::string& key : {XKey(kind), ZKey(kind), RoomKey(kind)}) SavedData::DeleteKey(key);
}

void AnimalDataManager::SetAnimalRoomID(AnimalTypes kind, RoomID room) {
  SavedData::SetInt(RoomKey(kind), static_cast<int>(room));
}

RoomID AnimalDataManager::GetAnimalRoomID(AnimalTypes kind) const {
  return static_cast<RoomID>(SavedData::GetInt(RoomKey(kind)));
}

bool AnimalDataManager::IsEggPositionOccupied(float x) const {
  // The distance must be strictly less: with an egg at x 3, 3.5 is occupied and 4 is free. Depth
  // plays no part, and a kind's own egg counts too while it is in the map.
  return std::ranges::any_of(eggPositions, [&](const auto& egg) { return std::abs(egg.second.x - x) < EGG_SPACING; });
}
