/*
 * Fills the seats of a shared toy: a creature dropped on the holder goes to the nearest seat in
 * state Empty, and to none if no seat is. Each seat stays closed for CLOSED_TIME after Init.
 */
#include "game/toys/framework/ToySeat.h"

#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ToySeat)

namespace {

constexpr float CLOSED_TIME = 1;

}  // namespace

void ToySeat::OfferNearestFree(const std::vector<Ref<ToySeat>>& seats, AnimalBehaviour& dropped) {
  const auto distanceTo = [&](const ToySeat& seat) {
    return glm::distance(Vec2(seat.SnapPoint().Position()), Vec2(dropped.Object().Position()));
  };
  Ref<ToySeat> nearest;
  for (const Ref<ToySeat>& seat : seats) {
    // The comparison is strict, so of two equally near seats the earlier in the list wins.
    if (seat->State() == ToyState::Empty && (!nearest || distanceTo(*seat) < distanceTo(*nearest))) nearest = seat;
  }
  if (nearest) nearest->EquipToy(dropped, false);
}

void ToySeat::Init() {
  ToyBase::Init();
  scaleInAnimInProgress = true;
  CallAfter(CLOSED_TIME, &ToySeat::EnableEquip);
}
