/*
 * Keeps a list of the adults, a list of those chosen for the open room, and a count of uses that
 * ranks who makes way. FirstTimeAnimalsInit empties and refills the room's list; OnMovedToNewRoom
 * needs that list filled, as it fits a newcomer in by overwriting a slot. Swaps also overwrite
 * slots, so they leave the list's length unchanged. The fill and the shuffle bring in nobody who
 * is busy in another room, and the shuffle leaves those busy here in place.
 */
#include "game/creatures/roster/AnimalBalancer.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "game/bridges/DeviceInfoManager.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/util/CollectionExtensions.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"

namespace {

constexpr std::array TUTORIAL_SPOTS_X{-14.f, -12.f, 9.f, 7.f};
constexpr Vec2 TUTORIAL_DEPTHS{-4, -3};

int MaxDeviceAnimalCount(DeviceInfoManager::DeviceCapabilitiesType device) {
  using enum DeviceInfoManager::DeviceCapabilitiesType;
  switch (device) {
    case Minimal: return 12;
    case Low: return 16;
    case Medium: return 18;
    case High: return 22;
    // Falls to the return below, which allows as many as the enum has values. With one record for
    // each kind, that is no limit in practice.
    case Maximum: break;
  }
  return static_cast<int>(EnumValues<AnimalTypes>().size());
}

// A shell or beach bed holds its sleeper in Second, any other bed in Main. The wash holds a
// creature in Second, and only until its end time has passed. One asleep in an ordinary bed is
// therefore busy when asked about Main, but not about Second.
bool AnimalIsBusyInSpecificRoom(AnimalTypes kind, RoomID room) {
  if (const std::optional<BedType> bed = BedDataManager::Instance().IsAnimalSleepingAnywhere(kind)) {
    const bool isOnTheBeach = bed == BedType::Shell || bed == BedType::BeachBed;
    if (room == (isOnTheBeach ? RoomID::Second : RoomID::Main)) return true;
  }
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const bool isInTheWash = player.WashingAnimal() == kind && player.WashingMachineEndTime() > DateTime::Now();
  return isInTheWash && room == RoomID::Second;
}

bool IsBusyHere(AnimalTypes kind) { return AnimalIsBusyInSpecificRoom(kind, RoomBase::Instance().RoomID()); }

bool AnimalIsBusyInSomeOtherRoom(AnimalTypes kind, RoomID activeRoom) {
  return std::ranges::any_of(EnumValues<RoomID>(),
                             [&](RoomID room) { return room != activeRoom && AnimalIsBusyInSpecificRoom(kind, room); });
}

}  // namespace

AnimalBalancer::AnimalBalancer() {
  for (const AnimalTypes kind : EnumValues<AnimalTypes>()) {
    // The zero entries matter: GetSortedByUsageAnimalsInRoom walks this map, so a kind without one
    // would not be offered for replacement.
    if (kind != AnimalTypes::None) animalUsage[kind] = 0;
  }
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The wash times are repaired before the busy check first compares the end time with the clock.
  player.LoadAndTryFixWashingMachineTimes(player.WashingDuration());
  availableAnimals = AnimalDataManager::Instance().GetAnimalsOfLifeType(AnimalLifeTypes::Adult);
  deviceMaxAllowedAnimals = MaxDeviceAnimalCount(DeviceInfoManager::Instance().DeviceCapabilities());
  Log::Info("Set max allowed plusky count based on device specs: {}", deviceMaxAllowedAnimals);
}

bool AnimalBalancer::IsAnimalInRoom(AnimalTypes kind) const { return std::ranges::count(animalsInRoom, kind) > 0; }

// The tighter limit wins: a Low device allows 16, so a room for 20 shows 16 and a room for 10
// shows 10.
int AnimalBalancer::Capacity() const {
  return std::min(deviceMaxAllowedAnimals, RoomBase::Instance().MaxRoomAnimalCapacity());
}

bool AnimalBalancer::CanShowAllAtOnce() const { return Capacity() >= std::ssize(availableAnimals); }

bool AnimalBalancer::CanComeIn(AnimalTypes kind) const {
  return !IsAnimalInRoom(kind) && !AnimalIsBusyInSomeOtherRoom(kind, RoomBase::Instance().RoomID());
}

void AnimalBalancer::FirstTimeAnimalsInit(bool invertFillOrder) {
  ClearAnimalsInRoom();
  SetAnimalsInRoom(invertFillOrder);
  // The exchange gives back the old flag, so the shuffle follows only the first fill of the run.
  if (!std::exchange(initHappened, true)) RandomiseDerivozo(FIRST_FILL_PORTION);
}

void AnimalBalancer::SetAnimalsInRoom(bool invertFillOrder) {
  const AnimalDataManager& records = AnimalDataManager::Instance();
  Kinds candidates = records.GetAnimalsOfLifeType(AnimalLifeTypes::Adult);
  if (invertFillOrder) std::ranges::sort(candidates, std::greater{});

  for (const AnimalTypes kind : candidates) {
    // These skip the capacity check, since something in this room already holds them.
    if (IsBusyHere(kind)) TryToAddToRoomAnimals(kind);
  }
  // The partition is stable, so within those last seen here, and within the rest, the order chosen
  // above still holds.
  std::ranges::stable_partition(
      candidates, [&](AnimalTypes kind) { return records.GetAnimalRoomID(kind) == RoomBase::Instance().RoomID(); });
  for (const AnimalTypes kind : candidates) {
    // The free places are counted afresh each time because the list grows in this loop. With a
    // capacity of 12 and 3 busy creatures already in, at most 9 more are added.
    if (HasFreePlace() && CanComeIn(kind)) animalsInRoom.push_back(kind);
  }
}

void AnimalBalancer::RandomiseDerivozo(int portion, AnimalTypes ignoreShuffling) {
  if (CanShowAllAtOnce()) return;
  // Whole division, so `portion` must not be 0: 12 creatures at portion 2 give 6 swaps, 5 at
  // portion 3 give 1, and 2 at portion 3 give none.
  int swapsLeft = AnimalCountInRoom() / portion;
  const Kinds pool = CollectionExtensions::GetShuffledCopy(availableAnimals);
  for (AnimalTypes& slot : animalsInRoom) {
    if (swapsLeft == 0) break;
    // A creature that is passed over uses up no swap; the next slot gets the chance instead.
    if (slot == ignoreShuffling || IsBusyHere(slot)) continue;
    // The check sees the swaps made so far, so a kind that has just come in is not picked twice.
    // One that has just lost its slot counts as waiting again and may return in a later slot.
    const auto waiting = std::ranges::find_if(pool, [this](AnimalTypes kind) { return CanComeIn(kind); });
    if (waiting == pool.end()) break;
    slot = *waiting;
    --swapsLeft;
  }
}

void AnimalBalancer::OnMovedToNewRoom() {
  TempDataManager& session = TempDataManager::Instance();
  AnimalDataManager& records = AnimalDataManager::Instance();
  const RoomBase& room = RoomBase::Instance();

  if (session.SelectedAnimalForActivity != AnimalTypes::None && !IsAnimalInRoom(session.SelectedAnimalForActivity)) {
    // The exchange clears the selection, so the creature is given a place once. If it was in the
    // room already, the selection stays set.
    GiveFirstIdleSlotTo(std::exchange(session.SelectedAnimalForActivity, AnimalTypes::None));
  }
  if (session.UsedAnimalToMoveBetweenRooms) {
    const AnimalTypes carried = session.SelectedAnimalForMovingBetweenRooms;
    if (!IsAnimalInRoom(carried)) GiveFirstIdleSlotTo(carried);
    // The door's x becomes the saved position, so an adult spawned from its saved place appears
    // there.
    if (const auto door = room.RoomDoor().As<Component>())
      records.SaveAnimalPosition(carried, {door->Object().Position().x, 0, 0});
  }
  // Done last so that newcomers are marked as well; the next fill of this room then prefers all of
  // them.
  for (const AnimalTypes kind : animalsInRoom) records.SetAnimalRoomID(kind, room.RoomID());
}

void AnimalBalancer::GiveFirstIdleSlotTo(AnimalTypes kind) {
  // When every slot is busy, or there are none, nobody gives way and the creature stays out.
  const auto slot = std::ranges::find_if_not(animalsInRoom, IsBusyHere);
  if (slot != animalsInRoom.end()) *slot = kind;
}

void AnimalBalancer::TryToAddToRoomAnimals(AnimalTypes kind) {
  if (!IsAnimalInRoom(kind)) animalsInRoom.push_back(kind);
}

void AnimalBalancer::AddNewAvailableAnimal(AnimalTypes kind) {
  // The list of adults was read at construction, so one that grows up during the run has to be
  // added here.
  if (!std::ranges::count(availableAnimals, kind)) availableAnimals.push_back(kind);
  TryToAddToRoomAnimals(kind);
}

void AnimalBalancer::OnAnimalDataRemoved(AnimalTypes kind) {
  std::erase(availableAnimals, kind);
  std::erase(animalsInRoom, kind);
}

AnimalTypes AnimalBalancer::FindAvailableAnimalNotInRoom() const {
  const auto waiting = std::ranges::find_if(availableAnimals, [this](AnimalTypes kind) { return CanComeIn(kind); });
  return waiting != availableAnimals.end() ? *waiting : AnimalTypes::None;
}

AnimalBalancer::Kinds AnimalBalancer::GetSortedByUsageAnimalsInRoom() const {
  Kinds kinds;
  for (const auto& [kind, uses] : animalUsage) {
    if (IsAnimalInRoom(kind)) kinds.push_back(kind);
  }
  // Kinds with equal counts keep the map's order, which is by enum value. The lookup uses at()
  // because operator[] is not available on a const map.
  std::ranges::stable_sort(kinds, {}, [this](AnimalTypes kind) { return animalUsage.at(kind); });
  return kinds;
}

bool AnimalBalancer::ReplaceSpecificAnimal(AnimalTypes kind, AnimalTypes replaced) {
  // The arguments change places here: DoAnimalReplacement takes the one that leaves first.
  return !HasFreePlace() && DoAnimalReplacement(replaced, kind);
}

std::optional<AnimalTypes> AnimalBalancer::TryReplaceRarelyUsedAnimal(AnimalTypes kind) {
  if (HasFreePlace()) return std::nullopt;
  for (const AnimalTypes candidate : GetSortedByUsageAnimalsInRoom()) {
    const Ref<AnimalBehaviour> adult = RoomBase::Instance().AnimalsManager().FindAnimalByType(candidate);
    // One that has not been spawned, or cannot be teleported at the moment, is passed over in
    // favour of the next least used.
    if (candidate == kind || !adult || !adult->CanBeTeleported()) continue;
    return DoAnimalReplacement(candidate, kind) ? std::optional(candidate) : std::nullopt;
  }
  return std::nullopt;
}

bool AnimalBalancer::DoAnimalReplacement(AnimalTypes leaving, AnimalTypes coming) {
  // A kind may stand in the list only once.
  if (IsAnimalInRoom(coming)) return false;
  std::ranges::replace(animalsInRoom, leaving, coming);
  // Coming in counts as a use, which moves the newcomer back in the order of those to make way.
  UpdateAnimalUse(coming);
  return true;
}

void AnimalBalancer::SpawnRoomAnimals() const {
  auto spot = TUTORIAL_SPOTS_X.begin();
  for (const AnimalTypes kind : animalsInRoom) {
    if (spot == TUTORIAL_SPOTS_X.end()) break;
    const float z = Random::Range(TUTORIAL_DEPTHS.x, TUTORIAL_DEPTHS.y);
    // The spot is used up only by a spawn that succeeded; a kind that already stands in the room
    // leaves it to the next.
    if (RoomBase::Instance().AnimalsManager().SpawnExistingAnimal(kind, Vec3(*spot, RoomBase::GetYFromZ(z), z))) ++spot;
  }
}

void AnimalBalancer::SetAnimalsToNotBeUnloaded() const {
  AnimalSkinsManager::Instance().SetSkinsToKeepLoaded(animalsInRoom);
}

void AnimalBalancer::FinishSpawnAndUnloadSkinNotInRoom() const {
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
  // This has to be a copy, since the keep list is cleared before the loop walks over it.
  const Kinds kept = skins.SkinsToKeepLoaded();
  skins.ClearSkinsToKeepLoaded();
  for (const AnimalTypes kind : kept) {
    if (!IsAnimalInRoom(kind)) skins.TryUnloadSkin(kind, true);
  }
}
