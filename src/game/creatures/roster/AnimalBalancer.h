#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Singleton.h"
#include "game/creatures/AnimalTypes.h"
#include "game/rooms/core/RoomID.h"

// Chooses which adults the open room shows, since a room and a device can each take only so many, and lets those that
// are seldom played with make way for those that wait. It lasts for the run; nothing of it is saved.
//
// A creature is busy in a room while something that the player started there holds it, such as a bed or a wash.
class AnimalBalancer : public Singleton<AnimalBalancer> {
 public:
  using Kinds = std::vector<AnimalTypes>;

  // One in so many makes way: at the run's first fill, and on coming back from a mini-game.
  static constexpr int FIRST_FILL_PORTION = 2;
  static constexpr int MINIGAME_PORTION = 3;

  AnimalBalancer();

  const Kinds& AnimalsInRoom() const { return animalsInRoom; }
  // Every adult.
  const Kinds& AvailableAnimals() const { return availableAnimals; }
  int DeviceMaxAllowedAnimals() const { return deviceMaxAllowedAnimals; }
  int AnimalCountInRoom() const { return static_cast<int>(animalsInRoom.size()); }
  bool IsAnimalInRoom(AnimalTypes kind) const;
  bool CanShowAllAtOnce() const;

  // Chooses afresh for the room that is opening.
  void FirstTimeAnimalsInit(bool invertFillOrder);
  // Fills what is free: with those busy here, then those last seen here, then any.
  void SetAnimalsInRoom(bool invertFillOrder);
  // Swaps one in `portion` for a waiting adult.
  void RandomiseDerivozo(int portion, AnimalTypes ignoreShuffling = AnimalTypes::None);
  // Finds a place for the creature that came along, from an activity or through the door.
  void OnMovedToNewRoom();

  void ClearAnimalsInRoom() { animalsInRoom.clear(); }
  void TryToAddToRoomAnimals(AnimalTypes kind);
  // It has grown up in this room, and stays whatever the cap.
  void AddNewAvailableAnimal(AnimalTypes kind);
  void OnAnimalDataRemoved(AnimalTypes kind);

  // None when nobody waits.
  AnimalTypes FindAvailableAnimalNotInRoom() const;
  // The least played with first.
  Kinds GetSortedByUsageAnimalsInRoom() const;
  void UpdateAnimalUse(AnimalTypes kind) { ++animalUsage[kind]; }
  // Both refuse while the room has a free place. The second gives the kind that made way.
  bool ReplaceSpecificAnimal(AnimalTypes kind, AnimalTypes replaced);
  std::optional<AnimalTypes> TryReplaceRarelyUsedAnimal(AnimalTypes kind);

  // Lines up four of the chosen for the teleport tutorial.
  void SpawnRoomAnimals() const;
  // Carries the chosen kinds' skins through a mini-game, and afterwards releases those no longer chosen.
  void SetAnimalsToNotBeUnloaded() const;
  void FinishSpawnAndUnloadSkinNotInRoom() const;

 private:
  int Capacity() const;
  bool HasFreePlace() const { return AnimalCountInRoom() < Capacity(); }
  bool CanComeIn(AnimalTypes kind) const;
  void GiveFirstIdleSlotTo(AnimalTypes kind);
  bool DoAnimalReplacement(AnimalTypes leaving, AnimalTypes coming);

  Kinds availableAnimals;
  Kinds animalsInRoom;
  std::map<AnimalTypes, int> animalUsage;
  int deviceMaxAllowedAnimals = 0;
  bool initHappened = false;
};
