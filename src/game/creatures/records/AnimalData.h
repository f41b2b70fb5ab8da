#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Fields.h"
#include "game/creatures/AnimalTypes.h"

// What an egg or a newborn allows, and what it is doing.
NAMED_ENUM(AnimalBabyState, CantInteract, CanInteract, CanGrow, ShowAffection)
NAMED_ENUM(AnimalBabyStatus, Sleep, Idle, Hungry, Eat)

// All that lasts of one creature. The fields' names and order are the saved form.
struct AnimalData {
  // The egg's place in the list of hatch times.
  int SpawnId = 0;
  AnimalTypes Type = AnimalTypes::None;
  AnimalLifeTypes LifeType = AnimalLifeTypes::None;
  // The stage that was last shown: a newborn greets only once.
  AnimalLifeTypes BabyLifeType = AnimalLifeTypes::None;
  int HatchCounter = 0;
  int FeedToGrowCounter = 0;
  AnimalBabyState BabyState = AnimalBabyState::CanInteract;
  AnimalBabyStatus BabyStatus = AnimalBabyStatus::Idle;
  // Its timer has been started, and the two dates are set.
  bool IsEggPlaced = false;
  bool HasAdultAppeared = false;
  std::optional<std::string> EggStartTime = std::nullopt;
  std::optional<std::string> EggHatchTime = std::nullopt;
  int SkipMinutes = 0;
  RECORD_FIELDS(SpawnId, Type, LifeType, BabyLifeType, HatchCounter, FeedToGrowCounter, BabyState, BabyStatus,
                IsEggPlaced, HasAdultAppeared, EggStartTime, EggHatchTime, SkipMinutes)

  static AnimalData NewEgg(int spawnId, AnimalTypes kind) {
    return {.SpawnId = spawnId, .Type = kind, .LifeType = AnimalLifeTypes::Egg};
  }
  // `shownStage` is a stage's name or number; any other text leaves BabyLifeType alone.
  void SetAnimalLifeType(AnimalLifeTypes stage, std::string_view shownStage);
  void SetSavedTime(std::string start, std::string end, int skipMinutes);
};
