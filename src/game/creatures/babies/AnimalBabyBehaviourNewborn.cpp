/*
 * Takes the newborn from its greeting through hunger, meal and nap to the adult that replaces it.
 * Two values steer it: the state says whether it greets, can be fed or can grow, and eatState with
 * its timer steps through the meal. ChangeStatus starts the animation, bubble and timer of a step,
 * UpdateNewborn counts the time down, and EndEatStep picks what follows. GrowUp then hands the
 * creature over to the room.
 */
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"

namespace {

constexpr float GREETING_BUBBLE_TIME = 1.5f;
constexpr float EATING_TIME = 6;
constexpr float EATING_END_TIME = 2;

void RefreshMilkBottle() { RoomBase::Instance().UIManager().InteractableItemsManager().TryShowMilkBottle(); }

}  // namespace

void AnimalBabyBehaviour::InitNewborn() {
  // BabyLifeType still says Egg just after hatching, so this branch is for a newborn that comes
  // from the save. It takes up its saved status again and gets no greeting heart.
  if (Record().BabyLifeType == AnimalLifeTypes::Newborn) {
    // An old save may hold an idle newborn that waits for nothing; it would never ask for its bottle.
    const bool isWaitingForNothing = status == AnimalBabyStatus::Idle && state != AnimalBabyState::CanGrow;
    ChangeStatus(status);
    ChangeState(isWaitingForNothing ? AnimalBabyState::ShowAffection : state);
  } else {
    ChangeState(AnimalBabyState::ShowAffection);
    greets = true;
    PlayStarEffect();
    ChangeStatus(AnimalBabyStatus::Idle);
  }
  ShowSkeleton(*newbornSkeleton);
  RefreshMilkBottle();
}

void AnimalBabyBehaviour::UpdateNewborn() {
  if (state == AnimalBabyState::ShowAffection) {
    affectionTimer += Time::Delta();
    // With the default delay the heart shows from 0.7 s to 2.2 s, inside the 3 s of affection.
    // Clearing greets keeps it to a single showing.
    if (greets && affectionTimer >= greetingDelay) {
      greets = false;
      mindBubble->Show(MindBubbleState::Heart, GREETING_BUBBLE_TIME);
    }
    PlaceBubble(*newbornSkeleton);
    if (affectionTimer <= affectionTime) return;
    ChangeState(AnimalBabyState::CanInteract);
    ChangeStatus(AnimalBabyStatus::Hungry);
  } else if (state == AnimalBabyState::CanInteract) {
    PlaceBubble(*newbornSkeleton);
    if (eatState != AnimalBabyEatState::Hungry) eatStateTimer -= Time::Delta();
    // While the newborn waits for its bottle the timer may stay at or below zero; EndEatStep then
    // does nothing, as it ignores Hungry and None.
    if (eatStateTimer <= 0) EndEatStep();
  }
}

void AnimalBabyBehaviour::ChangeStatus(AnimalBabyStatus value) {
  // Sets the field and the record together; the save at the end also covers what the cases below
  // write to the record.
  status = Record().BabyStatus = value;
  switch (status) {
    case AnimalBabyStatus::Sleep:
      newbornAnimations->PlayAnimation(newbornSleep, true);
      newbornAnimations->AddToPlaySequence(newbornSleepEnd, false, Random::Range(minSleepTime, maxSleepTime));
      eatState = AnimalBabyEatState::Sleep;
      eatStateTimer = Random::Range(minSleepTime, maxSleepTime);
      break;
    case AnimalBabyStatus::Idle:
      if (lifeType == AnimalLifeTypes::Egg) {
        eggAnimations->PlayAnimation(eggIdle, true);
      } else {
        newbornAnimations->PlayAnimationAtRandomTime(newbornAwake, true);
      }
      break;
    case AnimalBabyStatus::Hungry:
      mindBubble->Show(MindBubbleState::BabyEat);
      newbornAnimations->PlayAnimationAtRandomTime(newbornAwake, true);
      RefreshMilkBottle();
      break;
    case AnimalBabyStatus::Eat:
      mindBubble->Show(MindBubbleState::Happy);
      SoundController::Instance().PlayAnimalSound(AnimalSounds::BabyEating,
                                                  {.isSpatial = true, .positionX = Object().Position().x});
      // The meal counts from its first moment, and the total is compared with feedToGrowCount when
      // the nap ends.
      Record().FeedToGrowCounter = ++feedToGrowCounter;
      newbornAnimations->PlayAnimation(newbornEat, true);
      eatState = AnimalBabyEatState::Eating;
      eatStateTimer = EATING_TIME;
      break;
  }
  AnimalDataManager::Instance().SaveAnimalData(animalType);
}

// Moves on from the step whose time has run out. With one meal needed, 6 s of eating, 2 s of
// finishing and a nap of 4 to 6 s make it ready to grow 12 to 14 s after it got the bottle.
void AnimalBabyBehaviour::EndEatStep() {
  switch (eatState) {
    case AnimalBabyEatState::Eating:
      newbornAnimations->PlayAnimation(newbornEatEnd);
      eatState = AnimalBabyEatState::EatingEnd;
      eatStateTimer = EATING_END_TIME;
      break;
    case AnimalBabyEatState::EatingEnd:
      // The tutorial skips both the nap and the count of meals.
      if (TempDataManager::Instance().TutorialMode) {
        NewbornCanGrow();
      } else {
        ChangeStatus(AnimalBabyStatus::Sleep);
      }
      break;
    case AnimalBabyEatState::Sleep:
      if (feedToGrowCounter < feedToGrowCount) {
        // None stops the nap from ending again in the next frame, while the newborn waits for
        // another bottle.
        eatState = AnimalBabyEatState::None;
        ChangeStatus(AnimalBabyStatus::Hungry);
      } else {
        NewbornCanGrow();
      }
      break;
    case AnimalBabyEatState::Hungry:
    case AnimalBabyEatState::None: break;
  }
}

void AnimalBabyBehaviour::NewbornCanGrow() {
  // Leaving CanInteract stops the meal steps in UpdateNewborn, and from now on a touch calls
  // GrowUp.
  ChangeState(AnimalBabyState::CanGrow);
  ChangeStatus(AnimalBabyStatus::Idle);
  eatState = AnimalBabyEatState::None;
}

void AnimalBabyBehaviour::GrowUp() {
  RoomBase& room = RoomBase::Instance();
  AnimalDataManager& records = AnimalDataManager::Instance();
  const Vec3 position = Object().Position();
  // Neither OnTouch nor OnUpdate acts on an Adult, so a second tap cannot grow it twice.
  lifeType = AnimalLifeTypes::Adult;
  records.SetAnimalLifeType(animalType, lifeType);

  const Ref<AnimalBehaviour> adult = Instantiate<AnimalBehaviour>(room.AnimalsManager().AdultTemplate(),
                                                                  {.parent = room.GameParent(), .position = position});
  OnAdultSpawned.Raise(this);
  room.AnimalsManager().AddNewAnimal(animalType, adult);
  AnimalBalancer::Instance().AddNewAvailableAnimal(animalType);
  adult->Init(animalType);
  records.RemoveEggPosition(animalType);
  RefreshMilkBottle();
  room.TryActivateFoodUI();

  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalBirthday);
  room.SpawnStarParticles(position);
  SpawnEffect(growEffect);
  Object().SetActive(false);
  Object().Destroy();
}
