/*
 * Hands a dropped creature to the nearest free seat and links the seats with each other. A seat
 * reports its new creature through `OnAnimalSit`, which tells all the seats and wakes the teapot;
 * the teapot's routine then runs until it finds the seats empty.
 */
#include "game/toys/teatable/ToyTeaTable.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/teatable/TeaTableSeat.h"

REGISTER(ToyTeaTable)

namespace {

constexpr const char* TEAPOT_ACTIVE_ANIM_TRIGGER = "Jump";
constexpr float PUFF_BEFORE_JUMP_TIME = 0.15f;
constexpr float MIN_TEAPOT_REST = 3;
constexpr float MAX_TEAPOT_REST = 5;
constexpr float TEAPOT_VOLUME = 0.5f;

}  // namespace

void ToyTeaTable::Init() {
  UnlockableItem::Init();
  for (const auto& seat : tableSeats) seat->Init();
}

void ToyTeaTable::OnAnimalDropped(AnimalBehaviour& dropped, GameObject& /*area*/) {
  ToySeat::OfferNearestFree({tableSeats.begin(), tableSeats.end()}, dropped);
}

int ToyTeaTable::OcuppiedSeats() const {
  return static_cast<int>(std::ranges::count_if(tableSeats, [](const auto& seat) { return bool(seat->Animal()); }));
}

void ToyTeaTable::OnAnimalSit() {
  for (const auto& seat : tableSeats) seat->OnOtherAnimalJoin();
  // One routine serves the whole table: a second creature sitting down must not start another, or
  // the hops would double.
  if (!teapotAnimRoutine.IsRunning()) teapotAnimRoutine = StartRoutine(TeapotIdleAnimHandle());
}

void ToyTeaTable::ClearTable() {
  teapot->SetActive(false);
  glass->SetActive(false);
}

Routine ToyTeaTable::TeapotIdleAnimHandle() {
  teapotParticlesContinous->Play();
  // Seats are counted once a round, so the steam may last up to 5.15 seconds (0.15 and a rest of
  // 5) after the last creature has gone. One that sits down within that time keeps the same
  // routine going.
  while (OcuppiedSeats() > 0) {
    teapotParticlesBurst->Play();
    co_await Seconds(PUFF_BEFORE_JUMP_TIME);
    teapotAnimator->SetTrigger(TEAPOT_ACTIVE_ANIM_TRIGGER);
    PlaySoundAt(*this, SecondRoomToysSounds::TeaTablePotJump,
                {.volume = TEAPOT_VOLUME, .ignoreSceneTransitionMuting = true});
    co_await Seconds(Random::Range(MIN_TEAPOT_REST, MAX_TEAPOT_REST));
  }
  teapotParticlesContinous->Stop();
}
