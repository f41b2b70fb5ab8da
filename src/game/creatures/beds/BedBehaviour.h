#pragma once

#include <deque>
#include <vector>

#include "engine/physics/3d/Physics.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/toys/framework/UnlockableItem.h"

class Timer;

// A bed for one or two. A creature that is dropped on it, or walks into it, jumps in and sleeps until the timer over
// its seat has run out. Nothing wakes it sooner, and the sleep goes on while the room or the game is closed.
// Its template extends toys/beds/Bed.
class BedBehaviour : public UnlockableItem, public ContactListener {
 public:
  // In seconds: what a timer counts, and how long a creature then keeps away from the bed.
  static constexpr int TIMER_LENGTH = 60;
  static constexpr float COOL_DOWN = 60;
  static constexpr int MAX_SLEEP_TIME = 300;

  // How long a sleep is saved as lasting: the fuller the room, the longer. Only a later visit goes by it.
  static int GetSleepTime(int animalCount);

  void Init() override;
  // Once the room's creatures are there: puts back those who are still asleep.
  virtual void TryInitBedWithAnimal();
  // Into the seat of its `bedData`, unless it is busy. With `equipLoad` it is there at once.
  virtual void BeginEquip(AnimalBehaviour& animal, bool equipLoad);

  const std::vector<Ref<Timer>>& Timers() const { return timers; }
  bool IsSeatEmpty(int seat) const { return !seats.at(static_cast<size_t>(seat)).isTaken; }
  int SleeperCount() const;
  bool IsBedEmpty() const { return SleeperCount() == 0; }

  void OnTouch(const SharedTouch& touch) override;
  void OnAnimalDropped(AnimalBehaviour& animal, GameObject& area) override;

 protected:
  // The steps of a visit, in their order. The first two come with the jump out as well.
  virtual void OnAnimalJumpStartComplete(AnimalBehaviour& animal);
  virtual void OnAnimalJumpInAirComplete(AnimalBehaviour& animal, Vec3 target);
  virtual void FinalizeEquip(AnimalBehaviour& animal);
  virtual void PlayAnimalSleepAnimation(AnimalBehaviour& animal);
  virtual void OnAnimalWakeUp(AnimalBehaviour& animal) { BeginRemove(animal); }
  void BeginRemove(AnimalBehaviour& animal);

  virtual void TryEnableHoverFeedback();
  void SetLayPosition(AnimalBehaviour& animal) const;
  // The one thing that its seat is doing, which ends if the creature leaves the room.
  void StartSeatRoutine(const AnimalBehaviour& animal, Routine routine);

 private:
  struct Seat {
    bool isTaken = false;
    Ref<AnimalBehaviour> animal;
    Vec3 animalScale{1};
    RoutineHandle routine;
    SoundLoop snoring;
  };

  void OnLoaded() override;
  void OnCreate() override { seats.resize(timers.size()); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void Offer(AnimalBehaviour& animal, bool enterOnCollision);
  bool RestoreSeat(int seat);
  void StartSleeping(AnimalBehaviour& animal);
  void FinalizeRemove(AnimalBehaviour& animal);
  void Vacate(int seat);
  Seat& SeatOf(const AnimalBehaviour& animal);
  Timer& TimerAt(int seat) const;
  GameObject& LyingPoint(const AnimalBehaviour& animal) const;

  Routine JumpIn(Ref<AnimalBehaviour> animal);
  Routine JumpOut(Ref<AnimalBehaviour> animal);
  Routine Jump(Ref<AnimalBehaviour> animal, std::function<Vec3()> target);
  Routine Settle(Ref<AnimalBehaviour> animal, float angle);

  BedType bedType = BedType::JungleBed;
  // One of each for every seat.
  std::vector<Ref<Timer>> timers;
  std::vector<Ref<GameObject>> animalPositions;
  bool shouldRemoveHat = false;
  float animalRotWhileSleeping = 0;
  float disembarkZPos = 0;
  float jumpHeight = 1;
  float smoothTime = 0.1f;

  std::deque<Seat> seats;
  bool isInitialized = false;
  DESIGNER_FIELDS(BedBehaviour, UnlockableItem, bedType, timers, animalPositions, shouldRemoveHat,
                  animalRotWhileSleeping, disembarkZPos, jumpHeight, smoothTime)
  SHOWN_STATE(SleeperCount())
};
