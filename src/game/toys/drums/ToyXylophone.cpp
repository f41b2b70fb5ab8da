#include "game/toys/drums/ToyXylophone.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/drums/FakeAnimal.h"

REGISTER(ToyXylophone)
REGISTER(ToyDrums)

namespace {

// How far to each side a touch still counts as in the middle.
constexpr float CENTER_REACH = 0.3f;

}  // namespace

void ToyXylophone::OnTouch(const SharedTouch& touch) {
  SpineToyBase::OnTouch(touch);
  if (!IsEquipped()) return;
  UpdateAnimOnTouch(*touch);
  if (fakeAnimal->IsAt(touch->pos)) fakeAnimal->OnTouch(touch);
  equipedTimer = 0;
}

void ToyXylophone::UpdateAnimOnTouch(const QuobTouch& touch) {
  using enum AnimationDirection;
  const float offset = touch.pos.x - Object().Position().x;
  fakeAnimal->PlayAnimation(offset < -CENTER_REACH ? Left : offset > CENTER_REACH ? Right : Center);
}

void ToyXylophone::EndEquip() {
  SpineToyBase::EndEquip();
  SetFakeAnimalActive(true);
  fakeAnimal->ActivateWithData(*animal);
}

void ToyXylophone::BeginRemove() {
  SetFakeAnimalActive(false);
  SpineToyBase::BeginRemove();
}

void ToyXylophone::TryForceRemove() {
  SetFakeAnimalActive(false);
  EndRemove();
}

void ToyXylophone::SetFakeAnimalActive(bool isActive) {
  fakeAnimal->Object().SetActive(isActive);
  if (animal) animal->Object().SetActive(!isActive);
}
