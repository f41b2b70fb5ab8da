/*
 * Turns saved sticker progress into eggs at room start. Init goes through the rewarded kinds,
 * passes over those that already exist as animals or whose egg is still locked away, and gives
 * each remaining kind either a real newborn or a locked egg. A locked egg passes its touches on to
 * the collectables controller. If its first appearance has not been recorded yet, a routine waits
 * for the scene fade to end, plays the effects and then records it.
 */
#include "game/progression/eggs/EggRewardsController.h"

#include "engine/base/maths/Random.h"
#include "engine/scene/building/Template.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/collectables/data/EggRewardsAnimalsData.h"
#include "game/progression/eggs/EggRewardsCollectablesController.h"
#include "game/progression/eggs/LockedEggController.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(EggRewardsController)

namespace {

constexpr float TOO_NEAR = 4;
constexpr float CLEAR_DISTANCE = 3;
constexpr float EDGE_DISTANCE = 2;
constexpr float LOWEST_Y = -1.2f;
constexpr float HIGHEST_Y = -0.45f;
constexpr float THOUGHT_SCALE = 0.75f;

// Clears the spot where the next egg will lie. Only adults that walk, wait or talk are moved, so
// other activities are not broken off. With the egg at x = 1, an idle adult at 3 is 2 away, nearer
// than 4, and lands somewhere from x = 4 up to 2 short of the right edge.
void MoveAdultsFromNextEggPlace() {
  RoomBase& room = RoomBase::Instance();
  const float eggX = room.AnimalsManager().GetEggXPos(false);
  for (const Ref<AnimalBehaviour>& animal : room.AnimalsManager().Animals()) {
    const float x = animal->Object().Position().x;
    const bool isIdle = animal->IsWalkingOrWaiting() || animal->State() == AnimalState::Talking;
    if (!isIdle || std::abs(x - eggX) >= TOO_NEAR) continue;
    const float newX = x > 0 ? Random::Range(eggX + CLEAR_DISTANCE, room.RoomEdgeRight() - EDGE_DISTANCE)
                             : Random::Range(room.RoomEdgeLeft() + EDGE_DISTANCE, eggX - CLEAR_DISTANCE);
    // The depth is derived from a random height on the floor, so that moved adults do not line up
    // in one row.
    animal->Object().SetPosition(RoomBase::FloorPoint(newX, RoomBase::GetZFromY(Random::Range(LOWEST_Y, HIGHEST_Y))));
    animal->SetState(AnimalState::Waiting);
  }
}

}  // namespace

void EggRewardsController::Init(Ref<EggRewardsCollectablesController> collectables) {
  collectablesController = collectables;
  const CollectablesDataManager& saved = CollectablesDataManager::Instance();
  for (const auto& [kind, requiredStickersCount] : rewardsAnimalsData->LockedAnimals()) {
    if (AnimalDataManager::Instance().AnimalExists(kind) || !saved.EggRewardAnimalsData().at(kind).IsEggUnlocked)
      continue;
    // Asked again for each kind, because an egg placed for an earlier kind may have changed the
    // next place.
    MoveAdultsFromNextEggPlace();
    if (saved.GetUnlockedStickersCount(kind) >= requiredStickersCount) {
      RoomBase::Instance().AnimalsManager().SpawnNewAnimal(kind, true, CameraMoveTypesOnSpawn::Animated);
      GoogleAnalytics::TrackEvent(EggRewardsCollectablesController::TRACKING_CATEGORY, "Unlock Egg", EnumName(kind));
      continue;
    }
    const LockedEggRewardAnimal& reward = rewardsData->LockedAnimals().at(kind);
    PlaceLockedEgg(reward, requiredStickersCount);
    // A collection that is already under way keeps its own reward animal.
    if (!collectablesController->IsCollecting()) collectablesController->SetLockedRewardAnimal(reward);
  }
}

void EggRewardsController::PlaceLockedEgg(const LockedEggRewardAnimal& reward, int stickerCount) {
  RoomBase& room = RoomBase::Instance();
  const Vec3 place = room.AnimalsManager().GetEggSpawnPosition();
  const auto egg =
      Instantiate<LockedEggController>(lockedEggTemplate, {.parent = room.GameParent(), .position = place});
  egg->SetAnimalType(reward.animalType);
  egg->SetStars(stickerCount);
  egg->SetLockIcon(reward.lockIcon, THOUGHT_SCALE);
  // The reward is captured by value, so the handler does not depend on the caller's reference
  // after Init returns.
  egg->OnTouched.Add(this, [this, reward] { collectablesController->OnEggTouch(reward); });
  room.AnimalsManager().LockedNewborns().push_back(egg);

  // From here on only for an egg whose appearance is not yet recorded; others simply stand in
  // place.
  if (CollectablesDataManager::Instance().EggRewardAnimalsData().at(reward.animalType).IsEggSpawned) return;
  // The camera glides there behind the loading screen, so that the egg is in sight as the room shows.
  if (!std::exchange(isCameraMoving, true)) AnimalsManager::ShowNewEgg(place.x, CameraMoveTypesOnSpawn::Animated);
  StartRoutine(ShowFirstAppearance(egg, reward.animalType));
}

// The room starts behind the loading screen: the egg's first appearance waits until a child can see and hear it, and
// counts as shown only then. A room left before that shows it at the next start.
Routine EggRewardsController::ShowFirstAppearance(Ref<LockedEggController> egg, AnimalTypes kind) {
  co_await Until([] { return !SceneTransitionController::Instance().FadeActive(); });
  // The wait can span many frames, and the egg may be gone by the end of it.
  if (!egg) co_return;
  egg->ShowAppearEffects();
  CollectablesDataManager::Instance().SetEggRewardAnimalSpawned(kind);
}
