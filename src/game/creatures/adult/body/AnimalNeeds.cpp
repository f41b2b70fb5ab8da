/*
 * Runs a creature's hunger and trash clocks and turns them into states, thought bubbles and saved
 * counters. Init has to come first, since it sets the id that the feed counter is saved under and
 * draws the first intervals. After that Update advances the clocks, StartMeal and FinishMeal
 * bracket a meal, and the two poop calls put the creature into its pooping state when that is due.
 * A Baby that has been told to grow becomes an adult here, in its record as well.
 */
#include "game/creatures/adult/body/AnimalNeeds.h"

#include "engine/base/maths/Random.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/trash/TrashManager.h"
#include "game/storage/SavedData.h"

REGISTER(AnimalNeeds)

namespace {

constexpr int MEALS_TO_A_POOP = 3;
constexpr int MIN_HUNGER_DISPLAY_TIME = 5;
constexpr int MAX_HUNGER_DISPLAY_TIME = 9;
constexpr float BABY_SCALE = -20;
constexpr float GROWTH_PER_SECOND = 10;

}  // namespace

bool AnimalNeeds::IsBaby() const { return animal->LifeType() == AnimalLifeTypes::Baby; }

void AnimalNeeds::Init(int recordSpawnId) {
  spawnId = recordSpawnId;
  trashTimer = Random::Range(trashTimeMin, trashTimeMax);
  SetBabyScale(IsBaby() ? BABY_SCALE : 0);
  if (IsBaby()) babyFeedCounter = Quobblix::SavedData::GetInt(FeedCounterKey());
  RestartHunger();
}

void AnimalNeeds::RestartHunger() {
  hungerTimer = 0;
  hungerInterval =
      IsBaby() ? Random::Range(minBabyEatTime, maxBabyEatTime) : Random::Range(minAdultEatTime, maxAdultEatTime);
}

void AnimalNeeds::Update() {
  if (trashTimer > 0) trashTimer -= Time::Delta();
  if (canGrow && IsBaby()) Grow();

  hungerTimer += Time::Delta();
  // The timer runs on past the interval while an adult is busy, so its hunger shows in the first
  // update that finds it free.
  if (hungerTimer < hungerInterval) return;
  // A Baby only thinks of food; an adult stops for it, once it is free to.
  if (!IsBaby() && !(animal->IsWalkingOrWaiting() && animal->isGrounded)) return;
  RestartHunger();
  animal->mindBubble->Show(MindBubbleState::AdultEat);
  if (IsBaby()) return;
  // Drawn before the state changes, so that PatienceForFood is up to date when the wait begins: a
  // draw of 7 on a hungryWaitTime of 5 makes 12.
  hungerDisplayTime = static_cast<float>(Random::Range(MIN_HUNGER_DISPLAY_TIME, MAX_HUNGER_DISPLAY_TIME + 1));
  animal->SetState(AnimalState::WaitingForFood);
}

void AnimalNeeds::StartMeal() {
  ForgetHunger();
  if (IsBaby()) Quobblix::SavedData::SetInt(FeedCounterKey(), ++babyFeedCounter);
}

// StartMeal has already counted this meal, so with a babyFeedCount of 3 the bubble comes at the
// end of the third. Growing itself waits for StartGrowing.
void AnimalNeeds::FinishMeal() {
  if (IsBaby() && babyFeedCounter >= babyFeedCount) animal->mindBubble->Show(MindBubbleState::Growup);
  ++trashFeedTimes;
}

void AnimalNeeds::PoopIfDue() {
  if (trashTimer <= 0) AddTrash(false);
}

void AnimalNeeds::PoopIfFull() {
  // It holds on while a toy or a teleport has it, which would otherwise lose it half-way.
  if (trashFeedTimes < MEALS_TO_A_POOP || !animal->IsWalkingOrWaiting()) return;
  trashFeedTimes = 0;
  AddTrash(true);
}

void AnimalNeeds::AddTrash(bool force) {
  trashTimer = Random::Range(trashTimeMin, trashTimeMax);
  // A forced poop goes ahead even if no trash could be made. An unforced one that fails waits out
  // the whole new trashTimer.
  if (RoomBase::Instance().TrashManager().TryCreatePoopTrash(Object().Position(), force) || force) {
    animal->SetState(AnimalState::Pooping);
  }
}

// A percent of -20 gives a scale of 0.8.
void AnimalNeeds::SetBabyScale(float percent) {
  babyScale = percent;
  Object().SetLocalScale(1 + babyScale / 100);
}

void AnimalNeeds::Grow() {
  SetBabyScale(Math::MoveTowards(babyScale, 0, GROWTH_PER_SECOND * Time::Delta()));
  if (babyScale < 0) return;
  // This must come before RestartHunger, which would otherwise draw the next interval from the
  // Baby's range.
  animal->lifeType = AnimalLifeTypes::Adult;
  RestartHunger();
  AnimalDataManager::Instance().SetAnimalLifeType(animal->AnimalType(), AnimalLifeTypes::Adult);
  Quobblix::SavedData::SetInt(RoomBase::GAMES_UNLOCKED, 1);
  RoomBase& room = RoomBase::Instance();
  room.UIManager().ToggleGamesButton(true);
  room.SpawnStarParticles(Object().Position());
}
