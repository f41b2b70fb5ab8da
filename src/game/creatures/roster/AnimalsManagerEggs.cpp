/*
 * Finds a place for an egg, saves its record, makes its object and turns the camera to it.
 * SpawnNewAnimal runs that whole chain in order, while the record methods stop after saving and
 * InstantiateBabyAnimal makes just the object, so that a caller can do the two at different times.
 * A spot is taken if a locked egg stands near it or if AnimalDataManager has a position there,
 * which InstantiateBabyAnimal reports for each egg it makes. The same method adds to babyAnimals,
 * and OnBabyGrownUp takes the entry out again.
 */
#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/building/Template.h"
#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/babies/EggSpawnPositionsData.h"
#include "game/creatures/babies/EggSpawnTimesData.h"
#include "game/creatures/machines/Machine.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/shop/ShopController.h"

namespace {

constexpr float CAMERA_GLIDE_TIME = 1.25f;

// GetHatchTime asks this only about a kind that it has found in the special table. A kind listed
// here but absent from that table gets no zero time from it.
bool HatchesAtOnce(AnimalTypes kind) {
  using enum AnimalTypes;
  // The parrot's answer can change during play: it hatches at once until the saved flag is set,
  // and takes its table time from then on.
  if (kind == Parrot) return !SavedDataHelper::GetBool(ShopController::BOUGHT_PARROT_KEY);
  constexpr std::array KINDS{Baloonie, Cupcake, Space, Moon, JellyFish, Lemonade, PalmPlanty, Black};
  return std::ranges::count(KINDS, kind) > 0;
}

// The stored counter moves on with each call: at 5 it returns 5 and leaves 6. GetHatchTime uses
// the id as an index, so an id taken without laying an egg would skip a hatch time.
int TakeNextSpawnId() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int id = player.GlobalAnimalId();
  player.SetGlobalAnimalId(id + 1);
  return id;
}

AnimalData AddEggRecord(int spawnId, AnimalTypes kind) {
  const AnimalData egg = AnimalData::NewEgg(spawnId, kind);
  AnimalDataManager::Instance().AddNewAnimalData(kind, egg);
  TrackingManager::TrackNewAnimal(kind, false);
  return egg;
}

}  // namespace

// As at the start of a visit.
void AnimalsManager::ShowNewEgg(float x, CameraMoveTypesOnSpawn move) {
  RoomBase& room = RoomBase::Instance();
  const float halfWidth = room.GameCamera().OrthographicSize() * room.GameCamera().Aspect();
  // Keeps the view inside the room: with edges at -10 and 10 and a half width of 4, an egg at 9
  // gives a middle of 6. ViewOfEgg gets the true x as well, as the egg may stand off the middle.
  const float middle = Math::Clamp(x, room.RoomEdgeLeft() + halfWidth, room.RoomEdgeRight() - halfWidth);
  const float target = room.ViewOfEgg(middle, x);
  if (move == CameraMoveTypesOnSpawn::Animated) {
    // The hold starts when the glide has ended, and looks the room up again at that time instead
    // of keeping a reference to it.
    const auto hold = [target, x] { RoomBase::Instance().HoldEggView(target, x); };
    room.CameraMovement().MoveCameraTo(target, CAMERA_GLIDE_TIME,
                                       {.clamp = false, .owner = room.CameraMovement(), .onComplete = hold});
  } else if (move == CameraMoveTypesOnSpawn::Instant) {
    room.HoldEggView(target, x);
  }
}

// Other kinds take an ordinary spot from GetNewEggPosition, even when their egg is a reward.
bool AnimalsManager::HasSpecialEggPosition(AnimalTypes kind) {
  return kind == AnimalTypes::Ladybug || kind == AnimalTypes::Black;
}

const EggSpawnPositionsData& AnimalsManager::EggPositions(bool isSpecial) const {
  return isSpecial ? *specialEggPositions : *eggPositions;
}

// Of the free spots, the first where the room can show the egg well; a spot next to a wide toy may have no such view
// at some shape of screen.
float AnimalsManager::GetEggXPos(bool isSpecial) const {
  std::vector<float> free;
  for (const float x : EggPositions(isSpecial).PositionsX()) {
    // Only the distance along x counts, and a locked egg exactly EGG_SPACING away does not block
    // the spot. Empty references in the list are passed over.
    const bool hasLockedEgg = std::ranges::any_of(lockedNewborns, [x](const Ref<Component>& egg) {
      return egg && std::abs(egg->Object().Position().x - x) < AnimalDataManager::EGG_SPACING;
    });
    if (!hasLockedEgg && !AnimalDataManager::Instance().IsEggPositionOccupied(x)) free.push_back(x);
  }
  // EggSpot gets the free spots in the order of the table, and is not asked when there are none.
  return free.empty() ? 0 : RoomBase::Instance().EggSpot(free);
}

Vec3 AnimalsManager::FreeEggPosition(bool isSpecial) const {
  // Each call draws a new depth, and the height follows from it. A caller that needs the place
  // more than once must keep the result, as SpawnNewAnimal does for the stars, the egg and the
  // camera.
  const float z = Random::Range(EggPositions(isSpecial).MinZ(), EggPositions(isSpecial).MaxZ());
  return {GetEggXPos(isSpecial), RoomBase::GetYFromZ(z), z};
}

Vec2 AnimalsManager::GetBabyMinMax() const {
  // The span starts from the initial width and can only grow: -5 to 5 with newborns at -2 and 7
  // becomes -5 to 7.
  Vec2 span = RoomBase::Instance().InitialRoomWidth();
  for (const auto& baby : babyAnimals) {
    const float x = baby->Object().Position().x;
    span = {std::min(span.x, x), std::max(span.y, x)};
  }
  return span;
}

// The first source that knows the kind wins: the special table, then the running Christmas event,
// then the ordinary times by spawn id.
float AnimalsManager::GetHatchTime(AnimalTypes kind, int spawnId) const {
  if (const float* ownTime = specialHatchTimeData->NoAdsSpecialEggTimes().Find(kind)) {
    return HatchesAtOnce(kind) ? 0 : *ownTime;
  }
  const ChristmasEventDataManager& christmas = ChristmasEventDataManager::Instance();
  if (christmas.IsChristmasEventEnabled() && kind == christmas.EventAnimalType()) {
    return std::max(0.f, christmas.GetChristmasEggHatchSeconds());
  }
  const std::vector<float>& times = hatchTimesData->HatchTimesNoAds();
  // With ten times in the table, ids 0 to 9 have their own and id 10 gets the longest. The test
  // for a negative id must come before the cast, which would turn -1 into a huge index.
  return spawnId >= 0 && spawnId < std::ssize(times) ? times[static_cast<size_t>(spawnId)] : LONGEST_HATCH_TIME;
}

void AnimalsManager::InitFirstAnimal() {
  constexpr AnimalTypes FIRST = AnimalTypes::ZizuvIdidu;
  AnimalDataManager& records = AnimalDataManager::Instance();
  // The id is taken only when the record is missing, so a repeated call changes nothing. This egg
  // is not reported to tracking, unlike those that go through AddEggRecord.
  if (!records.AnimalExists(FIRST)) records.AddNewAnimalData(FIRST, AnimalData::NewEgg(TakeNextSpawnId(), FIRST));
}

AnimalData AnimalsManager::AddNextEggRecord(AnimalTypes kind) { return AddEggRecord(TakeNextSpawnId(), kind); }

// The id comes from the kind, not from the counter, so a reward does not move the bought eggs on
// to a later hatch time.
void AnimalsManager::AddSpecialEggRecord(AnimalTypes kind) { AddEggRecord(GetSpecialSpawnId(kind), kind); }

void AnimalsManager::SpawnNewAnimal(AnimalTypes kind, bool specialSpawn, CameraMoveTypesOnSpawn cameraMoveType) {
  RoomBase& room = RoomBase::Instance();
  // The place is chosen before the egg exists: once InstantiateBabyAnimal has reported the
  // position, this spot counts as occupied.
  const Vec3 position = specialSpawn ? GetNewEggPosition(kind) : GetEggSpawnPosition();
  if (specialSpawn) {
    room.SpawnStarParticles(position);
    SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
  } else {
    SoundController::Instance().PlayUISound(UISounds::Buy);
  }
  const AnimalData egg = AddEggRecord(specialSpawn ? GetSpecialSpawnId(kind) : TakeNextSpawnId(), kind);
  InstantiateBabyAnimal(egg, position, 0);
  // The room widens first, so that the camera can reach an egg beyond its old edge.
  room.ExtendRoom(true);
  ShowNewEgg(position.x, cameraMoveType);
  if (const Ref<Machine> machine = Machine::InRoom()) machine->RefreshHint();
}

Ref<GameObject> AnimalsManager::InstantiateBabyAnimal(const AnimalData& data, Vec3 position, float initialScale) {
  const auto baby = Instantiate<AnimalBabyBehaviour>(
      eggTemplate, {.parent = RoomBase::Instance().GameParent(), .position = position});
  AnimalDataManager::Instance().AddEggPosition(data.Type, position);
  baby->SetAnimalData(data);
  baby->SetScale(initialScale);
  baby->OnAdultSpawned.Add(this, &AnimalsManager::OnBabyGrownUp);
  babyAnimals.push_back(baby);
  // Not each kind need have an effect. Where there is one, the newborn offset is added to the
  // position it came with, not put in its place.
  if (const auto effect = animalsFXManager->AddAnimalFX(data.Type, baby->Object().Child(0))) {
    effect->SetLocalPosition(effect->LocalPosition() + animalsFXManager->NewbornFXOffset());
  }
  return baby->Object();
}

// Runs when the newborn raises OnAdultSpawned, which InstantiateBabyAnimal hooked up. It ends the
// manager's part only, and does not destroy the newborn's object.
void AnimalsManager::OnBabyGrownUp(Ref<AnimalBabyBehaviour> baby) {
  std::erase(babyAnimals, baby);
  animalsFXManager->RemoveAnimalFX(baby->AnimalType());
}
