#pragma once

#include <string>

#include "engine/scene/Component.h"

class AnimalBehaviour;

// A creature's tummy: hunger, meals and what comes of them, and a Baby's last bit of growing. Its AnimalBehaviour
// drives it. Its clocks run only while the room is open.
class AnimalNeeds : public Component {
 public:
  void Init(int recordSpawnId);
  void Update();

  void StartMeal();
  void FinishMeal();
  void ForgetHunger() { hungerTimer = 0; }
  // How long it stands and hopes, this time.
  float PatienceForFood() const { return hungryWaitTime + hungerDisplayTime; }

  // The first when its time has come and the room has a place for more trash, the second after every third meal.
  void PoopIfDue();
  void PoopIfFull();

  void StartGrowing() { canGrow = true; }

 private:
  bool IsBaby() const;
  std::string FeedCounterKey() const { return "babyFeedCounter" + std::to_string(spawnId); }
  void RestartHunger();
  void AddTrash(bool force);
  void SetBabyScale(float percent);
  void Grow();

  Ref<AnimalBehaviour> animal;
  float hungryWaitTime = 5;
  float minAdultEatTime = 90;
  float maxAdultEatTime = 180;
  float minBabyEatTime = 30;
  float maxBabyEatTime = 90;
  int babyFeedCount = 3;
  float trashTimeMin = 60;
  float trashTimeMax = 120;

  int spawnId = 0;
  float hungerTimer = 0;
  float hungerInterval = 0;
  float hungerDisplayTime = 0;
  float trashTimer = 0;
  int trashFeedTimes = 0;  // Meals since it last had to go.
  int babyFeedCounter = 0;
  float babyScale = 0;  // In percent, against an adult.
  bool canGrow = false;
  SHOWN_STATE(trashFeedTimes, babyFeedCounter)
  DESIGNER_FIELDS(AnimalNeeds, Component, animal, hungryWaitTime, minAdultEatTime, maxAdultEatTime, minBabyEatTime,
                  maxBabyEatTime, babyFeedCount, trashTimeMin, trashTimeMax)
};
