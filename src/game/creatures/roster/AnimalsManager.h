#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"

class AnimalBabyBehaviour;
class AnimalBehaviour;
class AnimalsFXManager;
class ChasedBall;
class EggSpawnPositionsData;
class EggSpawnTimesData;
class SpecialEggSpawnTimesData;
class Template;
enum class ClothType;
enum class MakeUpType;
struct AnimalData;

NAMED_ENUM(CameraMoveTypesOnSpawn, None, Instant, Animated)

// The creatures of the open room: it makes their objects from the saved records, lays new eggs, and fetches adults
// from elsewhere. Which adults may be here is for the AnimalBalancer to say.
class AnimalsManager : public Component {
 public:
  static constexpr int REDUZU_AUTO_REPLACEMENT_TIME = 120;
  static constexpr float SPAWN_POS_RIGHT_BOUND_OFFSET = 1;
  // For an egg that no table gives a time.
  static constexpr float LONGEST_HATCH_TIME = 48 * 3600;

  struct SpawnOptions {
    // Even if the balancer has not chosen it.
    bool forceSpawn = false;
    bool isSpawnOrderIncremented = true;
    // An egg or a newborn grows in from this.
    float initialScale = 0;
  };

  // The adults.
  const std::vector<Ref<AnimalBehaviour>>& Animals() const { return animals; }
  // Eggs and newborns.
  const std::vector<Ref<AnimalBabyBehaviour>>& BabyAnimals() const { return babyAnimals; }
  // Locked reward eggs, which their owners add and remove. No egg is laid on top of one.
  std::vector<Ref<Component>>& LockedNewborns() { return lockedNewborns; }
  int SpawnedAnimalCount() const { return static_cast<int>(animals.size()); }
  int SpawnedBabyAnimalsCount() const { return static_cast<int>(babyAnimals.size()); }
  bool HasNewborns() const;
  Ref<AnimalBehaviour> FindAnimalByType(AnimalTypes kind) const;
  Ref<AnimalBabyBehaviour> FindBabyAnimalByType(AnimalTypes kind) const;
  const Asset<Template>& AdultTemplate() const { return adultTemplate; }
  // What the adults have dropped since the player was last here. Never negative.
  int GetTrashCount() const;

  void SetEggPositionsData(const Asset<EggSpawnPositionsData>& data) { eggPositions = data; }
  void SetSpecialEggPositionsData(const Asset<EggSpawnPositionsData>& data) { specialEggPositions = data; }
  // The first free one, or 0.
  float GetEggXPos(bool isSpecial) const;
  Vec3 GetEggSpawnPosition() const { return FreeEggPosition(false); }
  Vec3 GetSpecialEggSpawnPosition() const { return FreeEggPosition(true); }
  // The span along x of the room's initial width and of every egg and newborn.
  Vec2 GetBabyMinMax() const;
  static int GetSpecialSpawnId(AnimalTypes kind) { return static_cast<int>(kind) - 1; }
  // In seconds.
  float GetHatchTime(AnimalTypes kind, int spawnId) const;

  // Gives a new player the first egg's record.
  void InitFirstAnimal();
  // Saves and reports the record of an egg that a toy has made. The toy lays it, with InstantiateBabyAnimal.
  static AnimalData AddNextEggRecord(AnimalTypes kind);
  // The same for a reward, whose egg is laid when the room loads its creatures.
  static void AddSpecialEggRecord(AnimalTypes kind);
  // Lays an egg, in place of any record of the kind. A special one is a reward, any other was bought.
  void SpawnNewAnimal(AnimalTypes kind, bool specialSpawn, CameraMoveTypesOnSpawn cameraMoveType);
  // Takes the camera to a new egg at x, or one that has just come out: the egg whole and clear of the controls, from
  // the nearest view that cuts no toy at a side.
  static void ShowNewEgg(float x, CameraMoveTypesOnSpawn move);
  // Nothing happens for a kind that has no record, is here already, or is not chosen for this room.
  void SpawnExistingAnimal(AnimalTypes kind) { SpawnExistingAnimal(kind, SpawnOptions{}); }
  void SpawnExistingAnimal(AnimalTypes kind, const SpawnOptions& options);
  bool SpawnExistingAnimal(AnimalTypes kind, Vec3 customPos);
  Ref<GameObject> InstantiateBabyAnimal(const AnimalData& data, Vec3 position, float initialScale);
  // Takes in an adult that has just been made.
  void AddNewAnimal(AnimalTypes kind, Ref<AnimalBehaviour> adult);
  // Once every creature of the room is in.
  void FinishAnimalSpawning();

  // Drops the adult in front of the camera, or at the position, from wherever in the house it is. False for an egg, a
  // newborn, and an adult that cannot leave what it is doing.
  bool MoveAnimalOnscreen(AnimalTypes kind, bool playParticles);
  bool MoveAnimalOnscreen(AnimalTypes kind, Vec3 position, bool playParticles);
  // From now on, a seldom used adult that is out of sight now and then makes way for one that waits.
  void TryBeginAnimalReplacement();
  void StopAnimalReplacement() { animalReplacementRoutine.Stop(); }

  void SaveAllAnimalPositions() const;
  void RemoveSpecialEggPositions() const;
  // Locked eggs too.
  void ToggleBabyAnimals(bool active) const;
  // Their bodies, and their touch areas.
  void ToggleBabyColliders(bool active) const;
  void SetBabyCollidersActive(bool active) const;
  void ReinitializeAnimalSpineOptimisers() const;
  void RefreshAnimalSkeletonSlots() const;
  void TryReInitSkins() const;
  void HideAllAnimalClothesOfType(ClothType type) const;
  void RemoveAllMakeupOfType(MakeUpType type) const;
  void AddBallReferences(Ref<ChasedBall> ball) const;
  void UnloadAnimalAssets() const;

 private:
  void StepInFront(AnimalBehaviour& adult) const;
  static bool HasSpecialEggPosition(AnimalTypes kind);
  const EggSpawnPositionsData& EggPositions(bool isSpecial) const;
  Vec3 FreeEggPosition(bool isSpecial) const;
  Vec3 GetNewEggPosition(AnimalTypes kind) const { return FreeEggPosition(HasSpecialEggPosition(kind)); }
  void OnBabyGrownUp(Ref<AnimalBabyBehaviour> baby);

  bool SpawnExisting(AnimalTypes kind, Vec3 position, const SpawnOptions& options);
  void SpawnAdult(AnimalTypes kind, Vec3 position);
  bool SpawnBaby(AnimalTypes kind, Vec3 position, float initialScale);

  bool SpawnInAvailableAnimal(AnimalTypes kind, Vec3 position, bool playParticles, AnimalTypes replaced);
  void ReplaceAnimalInBalancer(AnimalTypes kind, AnimalTypes replaced);
  bool DespawnAnimal(AnimalTypes kind);
  Routine AutoReplaceAnimal();
  void ReplaceUnseenAnimalWith(AnimalTypes kind);

  Asset<Template> adultTemplate;
  Asset<Template> eggTemplate;
  Asset<EggSpawnTimesData> hatchTimesData;
  Asset<SpecialEggSpawnTimesData> specialHatchTimeData;
  Ref<AnimalsFXManager> animalsFXManager;

  Asset<EggSpawnPositionsData> eggPositions;
  Asset<EggSpawnPositionsData> specialEggPositions;
  std::vector<Ref<AnimalBehaviour>> animals;
  std::vector<Ref<AnimalBabyBehaviour>> babyAnimals;
  std::vector<Ref<Component>> lockedNewborns;
  RoutineHandle animalReplacementRoutine;
  int spawnedAnimalOrder = 1;       // Counts through one load of the room.
  Ref<AnimalBehaviour> homecoming;  // in a new mask, during that load
  DESIGNER_FIELDS(AnimalsManager, Component, adultTemplate, eggTemplate, hatchTimesData, specialHatchTimeData,
                  animalsFXManager)
  SHOWN_STATE(animals, babyAnimals, HasNewborns(), SpawnedAnimalCount(), SpawnedBabyAnimalsCount())
};
