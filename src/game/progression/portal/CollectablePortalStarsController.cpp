/*
 * Scatters the portal's stars, keeps count of those left, and swaps the locked egg for a real one
 * when none remain. The first spawn fills and stores the lists of stars before the egg is shown;
 * later starts find those lists and only put the egg back. Each accepted click stores the
 * shortened list and may pay the final coins, while the egg itself is exchanged later, when the
 * controller is switched off. The star lists live in the shared collectables data, and the egg is
 * also entered in the roster's list of locked newborns.
 */
#include "game/progression/portal/CollectablePortalStarsController.h"

#include <numeric>

#include "engine/scene/building/Template.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/eggs/LockedEggController.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/progression/portal/PortalData.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(CollectablePortalStarsController)

namespace {

// The jumper's and basketball's.
constexpr int GAME_STARS = 2;
constexpr float EGG_DELAY = 0.25f;
constexpr float SCATTER_DELAY = 2;

CollectablesDataManager& Stars() { return CollectablesDataManager::Instance(); }
AnimalsManager& Roster() { return RoomBase::Instance().AnimalsManager(); }

}  // namespace

const std::vector<int>& CollectablePortalStarsController::AvailableCollectablesData() const {
  return Stars().AvailablePortalStars();
}

// Zero means that no star is left to find, which is how HasObtainedAllCollectables reads it.
int CollectablePortalStarsController::ObtainedCollectablesCount() const { return Stars().GetTotalPortalStarsCount(); }

int CollectablePortalStarsController::GetTotalCollectablesCount() const {
  const auto pictures = static_cast<int>(portalData->SpawnStarInPictureIndexes().size());
  // With 10 from the base class and 3 pictures the total is 10 + 3 + 2 = 15, the number
  // InitLockedEgg gives to the egg.
  return CollectablesControllerRoomBase::GetTotalCollectablesCount() + pictures + GAME_STARS;
}

bool CollectablePortalStarsController::HasObtainedAllCollectables() const {
  // Turns false again once the animal exists, which keeps TryDisableController from spawning it a
  // second time.
  return ObtainedCollectablesCount() == 0 && !AnimalDataManager::Instance().AnimalExists(portalData->SpawnEgg());
}

bool CollectablePortalStarsController::HasObtainedAllCollectablesInMinigames() const {
  return Stars().CollectedPortalStarsInMiniGames();
}

Vec3 CollectablePortalStarsController::InitialSpawnedCollectablesPosition() const {
  return lockedEgg ? lockedEgg->Object().Position() : Roster().GetSpecialEggSpawnPosition();
}

Asset<Sprite> CollectablePortalStarsController::CollectableBarIcon() const { return portalData->CollectableBar(); }
Asset<Sprite> CollectablePortalStarsController::CollectableSticker() const { return portalData->CollectableSticker(); }

OrderedMap<GamesList, bool> CollectablePortalStarsController::CollectableUnlockingMinigames() const {
  // True marks a game that still has a star to give. The first two sources tell what was collected
  // and are therefore negated; the drawing one already tells what is left.
  return {{GamesList::Jumper, !Stars().CollectedJumperPortalStar()},
          {GamesList::Basketball, !Stars().CollectedBasketballPortalStar()},
          {GamesList::Drawing, Stars().HasDrawingMiniGamePortalStars()}};
}

void CollectablePortalStarsController::Init() {
  CollectablesControllerRoomBase::Init();
  // The egg is needed while a star is left in either place: an empty room list with a minigame
  // star still out brings it back too.
  if (!availableCollectables.empty() || !HasObtainedAllCollectablesInMinigames()) InitLockedEgg();
}

void CollectablePortalStarsController::SpawnCollectables() {
  // A filled list means that the stars were scattered before, so they are restored and not dealt
  // out again.
  if (!AvailableCollectablesData().empty()) return Init();
  CollectablesControllerRoomBase::SpawnCollectables();
  availableCollectables.resize(collectableSpots.size());
  // Each spot is known by its index: four spots give 0, 1, 2, 3.
  std::iota(availableCollectables.begin(), availableCollectables.end(), 0);
  Stars().SetAvailableDrawingPortalStars(portalData->SpawnStarInPictureIndexes());
  // Stored before the show begins, so that a later call finds the list filled and takes the Init
  // path above.
  Stars().SetAvailablePortalStars(availableCollectables);
  // The free spots are asked once: by the time the egg appears, the view that was shown for it may suit another.
  eggPlace = InitialSpawnedCollectablesPosition();
  StartCollectablesSpawnSequence(eggPlace->x);
}

Routine CollectablePortalStarsController::WaitAndSpawnInCollectables() {
  co_await Seconds(EGG_DELAY);
  // Creates the egg that the next calls use, at the place the camera was sent to.
  InitLockedEgg(eggPlace);
  lockedEgg->ShowAppearEffects();
  co_await Seconds(SCATTER_DELAY);
  lockedEgg->ShowSpawnStarsEffects();
  OnCollectablesSpawnSequenceEnd();
}

void CollectablePortalStarsController::InitLockedEgg(std::optional<Vec3> place) {
  lockedEgg = Instantiate<LockedEggController>(
      lockedEggTemplate,
      {.parent = RoomBase::Instance().GameParent(), .position = place.value_or(Roster().GetSpecialEggSpawnPosition())});
  lockedEgg->SetStars(GetTotalCollectablesCount());
  lockedEgg->OnTouched.Add(this, [this] { OnLockedObjectTouch(); });
  // TryDisableController has to take this entry out again when the egg goes.
  Roster().LockedNewborns().push_back(lockedEgg);
}

bool CollectablePortalStarsController::OnCollectableClick(int index, GameObject& item) {
  if (!CollectablesControllerRoomBase::OnCollectableClick(index, item)) return false;
  // Stores the list as the base class left it after accepting the click; a refused click has
  // returned above and changes nothing here.
  Stars().SetAvailablePortalStars(availableCollectables);
  // Paid with the find that is saved, so that a game closed while the last star flies still pays. The egg needs no
  // such care: the portal brings it at the next start.
  if (HasObtainedAllCollectables())
    RoomBase::Instance().GiftsManager().CreateCoinsGift(portalData->CollectStarsCoins());
  return true;
}

void CollectablePortalStarsController::TryDisableController() {
  CollectablesControllerRoomBase::TryDisableController();
  if (!HasObtainedAllCollectables()) return;
  // The entry is found by the egg's reference, so it must go before the member is cleared and the
  // egg destroyed. Otherwise the roster would keep an entry for an egg that is gone.
  std::erase(Roster().LockedNewborns(), Ref<Component>(lockedEgg));
  std::exchange(lockedEgg, nullptr)->Object().Destroy();
  Roster().SpawnNewAnimal(portalData->SpawnEgg(), true, CameraMoveTypesOnSpawn::Animated);
}
