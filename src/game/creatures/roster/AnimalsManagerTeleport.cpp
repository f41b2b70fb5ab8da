/*
 * Brings an adult to a given place, whether it is in this room or has to be made here first.
 * MoveAnimalOnscreen frees and moves one that is present, and hands an absent one to
 * SpawnInAvailableAnimal, which ends its stay elsewhere, makes it, drops it in and settles the
 * change with the AnimalBalancer. That last step may remove another adult through DespawnAnimal.
 * The replacement routine enters the same path on a timer, but names the adult that is to leave.
 */
#include "engine/render/Camera.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/toys/framework/ToyBase.h"

namespace {

constexpr float ARRIVAL_Z = -1;
constexpr float ARRIVAL_HEIGHT = 3;
// An adult this near to the view is not swapped.
constexpr float VIEW_MARGIN = 1;

// Inside a restricted strip the strip's own depth wins over the one the caller wants.
float ArrivalDepth(Vec3 position, float unrestricted) {
  const RestricedArea* strip = RoomBase::Instance().IsInRestrictedArea(position);
  return strip ? strip->ZPos() : unrestricted;
}

// In the air at the position's x.
Vec3 DropPoint(Vec3 position) {
  // Outside a strip, x 4 gives a point at x 4 and z -1, 3 above the floor height for that depth.
  const float z = ArrivalDepth(position, ARRIVAL_Z);
  return {position.x, RoomBase::GetYFromZ(z) + ARRIVAL_HEIGHT, z};
}

// A narrow view at a room's end may hold no floor that a creature walks on: the one fetched there lands on the
// nearest, and the view moves over, still behind the closing shop, until it stands well inside.
void KeepInView(float x) {
  ::CameraMovement& camera = RoomBase::Instance().CameraMovement();
  // With a half width of 6 the reach is 4. A creature at 10 seen from 3 is 7 away, so the view
  // moves to 6. One within reach leaves the camera where it is.
  const float reach = camera.CameraHalfWidth() - 2 * VIEW_MARGIN;
  const float from = camera.PositionX();
  if (std::abs(x - from) > reach) camera.SetPosition(x > from ? x - reach : x + reach);
}

// False when its toy or machine holds on to it.
bool TryRelease(AnimalBehaviour& adult) {
  // A pod may refuse, and its answer is passed on. An adult marked as in a toy but with no toy set
  // counts as free.
  if (adult.State() == AnimalState::InPod) return adult.TryForceRemove();
  if (adult.State() != AnimalState::InToy || !adult.toy) return true;
  // Asked before anything is undone, so that a refusal leaves the adult in its toy.
  if (!adult.toy->AnimalCanBeTeleportedOut()) return false;
  adult.toy->TryForceRemove();
  return true;
}

void MoveAnimalToPos(AnimalBehaviour& adult, Vec3 position, bool playParticles) {
  RoomBase& room = RoomBase::Instance();
  // Only x is held between the room's edges without their extension. Height and depth are taken as
  // given, so the caller must have worked them out.
  position.x = Math::Clamp(position.x, room.RoomEdgeLeftWithoutExt(), room.RoomEdgeRightWithoutExt());
  adult.Object().SetPosition(position);
  adult.SetState(AnimalState::Teleported);
  if (!playParticles) return;
  room.SpawnStarParticles(position);
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen);
}

// Ends whatever keeps the kind in another room.
void CallAway(AnimalTypes kind) {
  BedDataManager& beds = BedDataManager::Instance();
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The washing machine is looked at only when no bed holds the kind.
  if (const std::optional<BedType> bed = beds.IsAnimalSleepingAnywhere(kind)) {
    beds.SetBedWithAnimalAsEmpty(*bed, kind);
  } else if (player.WashingAnimal() == kind && player.WashingMachineEndTime() > DateTime::Now()) {
    // Moving the end to now finishes the wash early. A wash that is already over keeps its own end
    // time.
    player.SetWashingMachineEndTime(DateTime::Now());
  }
}

}  // namespace

bool AnimalsManager::MoveAnimalOnscreen(AnimalTypes kind, bool playParticles) {
  if (!MoveAnimalOnscreen(kind, DropPoint(RoomBase::Instance().GameCamera().Object().Position()), playParticles))
    return false;
  // The x is read back from the adult, since MoveAnimalToPos may have moved it in from the one
  // asked for.
  KeepInView(FindAnimalByType(kind)->Object().Position().x);
  return true;
}

bool AnimalsManager::MoveAnimalOnscreen(AnimalTypes kind, Vec3 position, bool playParticles) {
  position.z = ArrivalDepth(position, position.z);
  const Ref<AnimalBehaviour> adult = FindAnimalByType(kind);
  if (!adult) return SpawnInAvailableAnimal(kind, position, true, AnimalTypes::None);
  // The order matters: TryRelease can pull the adult out of its toy, so it must not run for one
  // that cannot be teleported anyway.
  if (!adult->CanBeTeleported() || !TryRelease(*adult)) return false;
  MoveAnimalToPos(*adult, position, playParticles);
  return true;
}

bool AnimalsManager::SpawnInAvailableAnimal(AnimalTypes kind, Vec3 position, bool playParticles, AnimalTypes replaced) {
  AnimalDataManager& records = AnimalDataManager::Instance();
  // This relies on the order of AnimalLifeTypes: whatever comes before Baby is refused, before any
  // bed, wash or record is touched.
  if (records.GetAnimalLifeType(kind) < AnimalLifeTypes::Baby) return false;

  CallAway(kind);
  // Forced, because the balancer is told of the newcomer only further down, in
  // ReplaceAnimalInBalancer.
  SpawnExistingAnimal(kind, {.forceSpawn = true, .isSpawnOrderIncremented = false});
  RoomBase::Instance().CustomizationSkinsManager().InitializeAnimalItemSkins(kind);
  MoveAnimalToPos(*FindAnimalByType(kind), position, playParticles);
  ReplaceAnimalInBalancer(kind, replaced);
  records.SetAnimalRoomID(kind, RoomBase::Instance().RoomID());
  return true;
}

// With a named adult, that one leaves if the balancer agrees to the swap. With None the balancer
// picks a seldom used one, or nobody, and then the room just gains an adult.
void AnimalsManager::ReplaceAnimalInBalancer(AnimalTypes kind, AnimalTypes replaced) {
  AnimalBalancer& balancer = AnimalBalancer::Instance();
  if (replaced != AnimalTypes::None) {
    if (balancer.ReplaceSpecificAnimal(kind, replaced)) DespawnAnimal(replaced);
  } else if (const std::optional<AnimalTypes> leastUsed = balancer.TryReplaceRarelyUsedAnimal(kind)) {
    DespawnAnimal(*leastUsed);
  }
  balancer.TryToAddToRoomAnimals(kind);
}

bool AnimalsManager::DespawnAnimal(AnimalTypes kind) {
  const Ref<AnimalBehaviour> adult = FindAnimalByType(kind);
  if (!adult) return false;
  // Tries to free the toy or pod while the adult still exists.
  if (adult->CanBeTeleported()) TryRelease(*adult);
  adult->Object().SetActive(false);
  adult->ClearSpineMaterialOverrides();
  // Out of the list before it is destroyed, so that FindAnimalByType no longer finds it.
  std::erase(animals, adult);
  adult->Object().Destroy();

  animalsFXManager->RemoveAnimalFX(kind);
  RoomBase::Instance().CustomizationSkinsManager().TryUnloadAllAnimalItemAssets(kind);
  AnimalSkinsManager::Instance().TryUnloadSkin(kind, true);
  // Neither room of the house will prefer it at its next start.
  AnimalDataManager::Instance().SetAnimalRoomID(kind, RoomID::CatRoom);
  return true;
}

void AnimalsManager::TryBeginAnimalReplacement() {
  // Starting twice must not leave two timers swapping adults side by side.
  StopAnimalReplacement();
  animalReplacementRoutine = StartRoutine(AutoReplaceAnimal());
}

Routine AnimalsManager::AutoReplaceAnimal() {
  while (true) {
    // The wait comes first, so nothing is swapped in the first 120 seconds, and a round without a
    // swap waits the full time again.
    co_await Seconds(REDUZU_AUTO_REPLACEMENT_TIME);
    const AnimalTypes waiting = AnimalBalancer::Instance().FindAvailableAnimalNotInRoom();
    if (waiting != AnimalTypes::None) ReplaceUnseenAnimalWith(waiting);
  }
}

void AnimalsManager::ReplaceUnseenAnimalWith(AnimalTypes kind) {
  // Goes through the adults in the balancer's order of use and swaps one at most. If each is in
  // view or cannot be teleported, nothing happens until a later round.
  for (const AnimalTypes candidate : AnimalBalancer::Instance().GetSortedByUsageAnimalsInRoom()) {
    const Ref<AnimalBehaviour> adult = FindAnimalByType(candidate);
    if (!adult || !adult->CanBeTeleported()) continue;
    if (RoomBase::Instance().ObjIsInCameraArea(adult->Object(), VIEW_MARGIN)) continue;
    // The newcomer lands at the x of the one that leaves, without stars or sound, since the place
    // is out of sight.
    SpawnInAvailableAnimal(kind, DropPoint(adult->Object().Position()), false, candidate);
    return;
  }
}
