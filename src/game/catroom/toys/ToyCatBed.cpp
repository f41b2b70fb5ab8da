#include "game/catroom/toys/ToyCatBed.h"

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"
#include "game/catroom/Cat.h"
#include "game/catroom/CatRoomAnimal.h"
#include "game/catroom/toys/Lamp.h"

REGISTER(ToyCatBed)

using enum AnimalState;

void ToyCatBed::BeginEquip() {
  CatRoomToy::BeginEquip();
  cat->SetState(InBed);
}

// The timer runs from the landing: a short sleep may end before the cat is fully asleep.
void ToyCatBed::EndEquip() {
  CatRoomToy::EndEquip();
  sleepTimer = Random::Range(sleepTimeMin, sleepTimeMax);
  catSleeping = false;
  StartRoutine(FallAsleep());
}

Routine ToyCatBed::FallAsleep() {
  co_await Seconds(FALL_ASLEEP_TIME);
  if (state != ToyState::Equipped) co_return;
  cat->SetState(Sleeping);
  if (lamp->IsOn()) lamp->Toggle();
  co_await Seconds(FALL_ASLEEP_TIME);
  catSleeping = true;
}

void ToyCatBed::OnUpdate() {
  CatRoomToy::OnUpdate();
  if (state != ToyState::Equipped) return;
  if (sleepTimer < 0) {
    sleepTimer = 0;
    cat->WakeUp();
    catSleeping = false;
    if (!lamp->IsOn()) lamp->Toggle();
  } else if (sleepTimer > 0) {
    // Asleep, it does not leave.
    equipedTimer = 0;
    sleepTimer -= Time::Delta();
    // Lit again by the child: it wakes, and the visitor does not come to sleep by it.
    if (lamp->IsOn() && catSleeping) {
      sleepTimer = -1;
      if (reduzu && reduzu->State() != Sleeping) {
        reduzu->ClearDestinationReachedListeners();
        reduzu->SetStateFromOutside(Waiting);
      }
    }
  }
}
