/*
 * Brings creatures into the open room and then acts on them as a group. SpawnExistingAnimal checks
 * the record and settles the place; SpawnExisting then sends stages below Baby to SpawnBaby and
 * the others to SpawnAdult, provided that AnimalBalancer has chosen them or the spawn is forced.
 * New adults pass through AddNewAnimal into the list that the group methods walk.
 * FinishAnimalSpawning belongs after the last spawn, because it restarts the order counter and
 * moves a creature that came home in front of the others.
 */
#include "game/creatures/roster/AnimalsManager.h"

#include <algorithm>

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/3d/Collider.h"
#include "engine/scene/building/Template.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/adult/body/AnimalWalker.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/babies/EggSpawnTimesData.h"
#include "game/creatures/machines/Machine.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(AnimalsManager)

namespace {

// Adults come back at the front of the room, clear of the toys.
constexpr float NEAREST_SPAWN_Z = -4;
constexpr float FURTHEST_SPAWN_Z = 0;
// One that comes home in a new mask stands before every creature it would stand behind, so that the child sees it at
// once.
constexpr float HOMECOMING_REACH = 2.2f;  // apart by less, two creatures cover each other
constexpr float HOMECOMING_STEP = 0.3f;
// Each adult drops a piece in so many seconds.
constexpr double TRASH_PERIOD = 300;

// The most trash that can await the player on entry: 5 for up to one adult, 8 for two, 10 for
// three, 12 for four, and one more for each further adult.
int MaxEntryTrash(int adults) {
  if (adults <= 1) return 5;
  if (adults == 2) return 8;
  return adults == 3 ? 10 : adults + 8;
}

template <class Creature>
Ref<Creature> FindByKind(const std::vector<Ref<Creature>>& creatures, AnimalTypes kind) {
  // Each entry is dereferenced for the comparison, so the list must hold no null.
  const auto found = std::ranges::find(creatures, kind, [](const Ref<Creature>& one) { return one->AnimalType(); });
  return found != creatures.end() ? *found : nullptr;
}

}  // namespace

Ref<AnimalBehaviour> AnimalsManager::FindAnimalByType(AnimalTypes kind) const { return FindByKind(animals, kind); }

Ref<AnimalBabyBehaviour> AnimalsManager::FindBabyAnimalByType(AnimalTypes kind) const {
  return FindByKind(babyAnimals, kind);
}

bool AnimalsManager::HasNewborns() const {
  return std::ranges::any_of(babyAnimals,
                             [](const auto& baby) { return baby->LifeType() == AnimalLifeTypes::Newborn; });
}

int AnimalsManager::GetTrashCount() const {
  const double secondsAway = (DateTime::Now() - PlayerDataManager::Instance().LastTime()).TotalSeconds();
  // Only full periods count. After 1000 seconds with two adults, 3 periods make 6 pieces, which is
  // under the cap of 8; after a day, 288 periods make 576, cut to 8. If the clock was set back,
  // the negative number becomes 0. The clamp works on the double, so a huge gap cannot overflow
  // the int.
  const double dropped = std::floor(secondsAway / TRASH_PERIOD) * SpawnedAnimalCount();
  return static_cast<int>(std::clamp<double>(dropped, 0, MaxEntryTrash(SpawnedAnimalCount())));
}

void AnimalsManager::SpawnExistingAnimal(AnimalTypes kind, const SpawnOptions& options) {
  const AnimalDataManager& records = AnimalDataManager::Instance();
  if (FindAnimalByType(kind) || !records.AnimalExists(kind)) return;

  // Creatures that are not adults use this place; an adult falls back on it when it has no saved
  // position.
  Vec3 position = GetNewEggPosition(kind);
  if (records.AnimalExists(kind, AnimalLifeTypes::Adult)) {
    position = records.TryGetSavedAnimalPosition(kind).value_or(position);
    // A saved depth of -6 becomes -4, and one of 2 becomes 0.
    position.z = std::clamp(position.z, NEAREST_SPAWN_Z, FURTHEST_SPAWN_Z);
  }
  const RestricedArea* strip = RoomBase::Instance().IsInRestrictedArea(position);
  if (strip && !strip->IsOnlyAppliedToTrash()) position.z = strip->ZPos();
  // The height follows from the final depth, so it is worked out after the clamp and the strip
  // have had their say.
  position.y = RoomBase::GetYFromZ(position.z);
  // Only a spawn that succeeded moves the counter on, so a refused creature leaves no gap when
  // adults are spread over the room.
  if (SpawnExisting(kind, position, options) && options.isSpawnOrderIncremented) ++spawnedAnimalOrder;
}

bool AnimalsManager::SpawnExistingAnimal(AnimalTypes kind, Vec3 customPos) {
  if (FindAnimalByType(kind) || !AnimalDataManager::Instance().AnimalExists(kind)) return false;
  // The given height and depth are used as they are, with no clamp and no strip; only an adult's x
  // is still fitted to the room.
  return SpawnExisting(kind, customPos, {});
}

bool AnimalsManager::SpawnExisting(AnimalTypes kind, Vec3 position, const SpawnOptions& options) {
  if (AnimalDataManager::Instance().GetAnimalLifeType(kind) < AnimalLifeTypes::Baby) {
    return SpawnBaby(kind, position, options.initialScale);
  }
  const AnimalBalancer& balancer = AnimalBalancer::Instance();
  // An empty list means that no choice has been made yet, and then any adult may come in.
  if (!options.forceSpawn && balancer.AnimalCountInRoom() > 0 && !balancer.IsAnimalInRoom(kind)) return false;
  SpawnAdult(kind, position);
  return true;
}

void AnimalsManager::SpawnAdult(AnimalTypes kind, Vec3 position) {
  RoomBase& room = RoomBase::Instance();
  const float left = room.RoomEdgeLeftWithoutExt();
  const float right = room.RoomEdgeRightWithoutExt();
  // Those last seen somewhere else are spread over the room, and drop in.
  if (position.x < left || position.x > right) {
    // At least 1, because the width is divided by it below.
    const auto places = static_cast<float>(std::max(room.MaxRoomAnimalCapacity(), 1));
    // With edges at -20 and 20 and 8 places, the steps are 5 wide: order 1 lands at -15 and order
    // 2 at -10. An order of 8 or more reaches the right edge or beyond, and the clamp below brings
    // it back.
    position.x = left + (right - left) / places * static_cast<float>(spawnedAnimalOrder);
    position.y += 1;
  }
  position.x = Math::Clamp(position.x, left, right - SPAWN_POS_RIGHT_BOUND_OFFSET);

  const auto adult = Instantiate<AnimalBehaviour>(adultTemplate, {.parent = room.GameParent(), .position = position});
  adult->Init(kind);
  AddNewAnimal(kind, adult);
  if (kind == RoomBase::HatRecipientAnimal()) {
    // The creature is only noted here, since StepInFront must compare it with all the others and
    // some may not have been spawned yet. Clearing the recipient below keeps the homecoming from
    // being played again at the next spawn.
    homecoming = adult;
    room.SetCameraX(position.x);
    RoomBase::SetHatRecipientAnimal(AnimalTypes::None);
    adult->ShowHatReceiveFX();
  }
}

// A kind without a record has no egg to place.
bool AnimalsManager::SpawnBaby(AnimalTypes kind, Vec3 position, float initialScale) {
  AnimalData* record = AnimalDataManager::Instance().GetAnimalData(kind);
  if (!record) return false;
  // The pointer leads into the live record, so this changes it in memory; nothing is saved here.
  record->Type = kind;
  InstantiateBabyAnimal(*record, position, initialScale);
  if (kind == TempDataManager::Instance().AnimalForCameraFocus) {
    // An egg may lie beyond the room's edge, so the room is widened before the camera goes there.
    RoomBase::Instance().ExtendRoomWidth(position.x);
    RoomBase::Instance().SetCameraX(position.x);
  }
  return true;
}

void AnimalsManager::FinishAnimalSpawning() {
  spawnedAnimalOrder = 1;
  // The exchange empties the reference, so a second call moves nobody.
  if (const Ref<AnimalBehaviour> adult = std::exchange(homecoming, nullptr)) StepInFront(*adult);
}

void AnimalsManager::StepInFront(AnimalBehaviour& adult) const {
  const Vec3 at = adult.Object().Position();
  float depth = at.z;
  for (const Ref<AnimalBehaviour>& other : animals) {
    if (!other || other.Get() == &adult) continue;
    const Vec3 there = other->Object().Position();
    // A smaller z is nearer to the viewer. For a creature at z -1, neighbours within reach at -2
    // and -3 give a depth of -3.3, while one at -0.5 already stands behind it and is ignored. One
    // at the same depth counts as being in front.
    if (std::abs(there.x - at.x) < HOMECOMING_REACH && there.z <= at.z)
      depth = std::min(depth, there.z - HOMECOMING_STEP);
  }
  // The larger value wins so that it never steps nearer than NEAREST_Z, even if a neighbour
  // already stands at that limit.
  adult.Object().SetPosition(RoomBase::FloorPoint(at.x, std::max(depth, AnimalWalker::NEAREST_Z)));
}

void AnimalsManager::AddNewAnimal(AnimalTypes kind, Ref<AnimalBehaviour> adult) {
  animals.push_back(adult);
  RoomBase::Instance().TryShowNotifications();
  if (const Ref<Machine> machine = Machine::InRoom()) machine->RefreshHint();
  animalsFXManager->AddAnimalFX(kind, adult->VisualRoot());
}

void AnimalsManager::SaveAllAnimalPositions() const {
  for (const auto& adult : animals) {
    // This also saves the open room as the creature's, so it has to run before another room
    // becomes the current one.
    AnimalDataManager::Instance().SaveAnimalPosition(adult->AnimalType(), adult->Object().Position());
  }
}

void AnimalsManager::RemoveSpecialEggPositions() const {
  for (const auto& baby : babyAnimals) {
    // Only the saved coordinates and the room are deleted; the creature's record stays.
    if (HasSpecialEggPosition(baby->AnimalType()))
      AnimalDataManager::Instance().RemoveAnimalPosition(baby->AnimalType());
  }
}

void AnimalsManager::ToggleBabyAnimals(bool active) const {
  for (const auto& baby : babyAnimals) baby->Object().SetActive(active);
  for (const auto& lockedEgg : lockedNewborns) {
    // An entry in this list may be null, so each is checked before use.
    if (lockedEgg) lockedEgg->Object().SetActive(active);
  }
}

void AnimalsManager::ToggleBabyColliders(bool active) const {
  for (const auto& baby : babyAnimals) baby->BabyCollider()->SetEnabled(active);
}

// Works on CircleCollider, whereas ToggleBabyColliders works on BabyCollider, so one call does not
// replace the other.
void AnimalsManager::SetBabyCollidersActive(bool active) const {
  for (const auto& baby : babyAnimals) baby->CircleCollider()->SetEnabled(active);
}

void AnimalsManager::ReinitializeAnimalSpineOptimisers() const {
  for (const auto& adult : animals) adult->SpineOptimiser().Reinitialize();
}

void AnimalsManager::RefreshAnimalSkeletonSlots() const {
  for (const auto& adult : animals) adult->RefreshSkeletonSlots();
}

void AnimalsManager::TryReInitSkins() const {
  // The keep list is filled just for this loop. Left in place, it would go on holding the chosen
  // kinds' skins after the adults have been dressed again.
  AnimalBalancer::Instance().SetAnimalsToNotBeUnloaded();
  for (const auto& adult : animals) adult->SetAnimalSkin();
  AnimalSkinsManager::Instance().ClearSkinsToKeepLoaded();
}

void AnimalsManager::HideAllAnimalClothesOfType(ClothType type) const {
  for (const auto& adult : animals) adult->HideClothType(type, false);
}

void AnimalsManager::RemoveAllMakeupOfType(MakeUpType type) const {
  for (const auto& adult : animals) adult->RemoveMakeupOfType(type);
}

void AnimalsManager::AddBallReferences(Ref<ChasedBall> ball) const {
  for (const auto& adult : animals) adult->SetBallReference(ball);
}

void AnimalsManager::UnloadAnimalAssets() const {
  for (const auto& adult : animals) {
    // The overrides are cleared while the skin is still loaded; the unloading follows.
    adult->ClearSpineMaterialOverrides();
    AnimalSkinsManager::Instance().TryUnloadSkin(adult->AnimalType(), true);
  }
}
