/*
 * Links one seat to its seesaw: touches go from here to the seesaw, which calls back to place the
 * rider and to change its swing animation.
 */
#include "game/toys/seesaw/ToySeesawBase.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/seesaw/ToySeesaw.h"

REGISTER(ToySeesawBase)

void ToySeesawBase::OnTouch(const SharedTouch& touch) {
  // The seat's own answer needs a rider, but the seesaw hears of the touch either way.
  if (animal) ToySeat::OnTouch(touch);
  seesaw->OnTouch(touch);
}

void ToySeesawBase::EndEquip() {
  ToySeat::EndEquip();
  RaiseAnimalPivot();
  animal->SetAnimationSpeed(1);
  PlaySwing();
}

void ToySeesawBase::EquipedUpdate() {
  if (seesaw->Side() != side) ToySeat::EquipedUpdate();
}

void ToySeesawBase::PlaySwing() {
  if (IsEquipped() && animal) animal->PlayAnimation(side > 0 ? Anims().swing.left : Anims().swing.right, true);
}

void ToySeesawBase::PlaceRider(float lift, float angle) {
  if (!IsEquipped() || !animal) return;
  // PIVOT_HEIGHT goes with the pivot raised in EndEquip; without it the rider would sit too low.
  animal->Object().SetPosition(SnapPoint().Position() + Math::UP * (PIVOT_HEIGHT + lift));
  animal->Object().SetAngle(angle);
}
