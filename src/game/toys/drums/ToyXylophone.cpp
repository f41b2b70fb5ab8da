/*
 * Hides the creature once it has landed and shows the puppet in its place, then brings it back
 * before it leaves. While it is equipped, each touch picks a stroke by its side of the instrument
 * and restarts the stay's timer.
 */
#include "game/toys/drums/ToyXylophone.h"

#include <algorithm>

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/drums/FakeAnimal.h"
#include "game/toys/drums/InstrumentNote.h"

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
  // A finger 0.5 left of the middle gives Left, and so stroke 0 below; one exactly 0.3 away is
  // still Center.
  const AnimationDirection direction = offset < -CENTER_REACH ? Left : offset > CENTER_REACH ? Right : Center;
  // During a stroke the puppet refuses another, and the stroke's note is then left out as well.
  if (!fakeAnimal->PlayAnimation(direction)) return;
  // A note under the finger sounds by itself.
  const auto isNote = [](const Ref<Collider2D>& collider) {
    return static_cast<bool>(collider->GetComponent<InstrumentNote>());
  };
  const size_t stroke = static_cast<size_t>(direction) - 1;
  if (stroke < strokeNotes.size() && std::ranges::none_of(Physics2D::OverlapPointAll(touch.pos), isNote)) {
    strokeNotes[stroke]->Play();
  }
}

void ToyXylophone::EndEquip() {
  SpineToyBase::EndEquip();
  SetFakeAnimalActive(true);
  fakeAnimal->ActivateWithData(*animal);
}

void ToyXylophone::BeginRemove() {
  // The creature has to be active again before the base class starts its way out.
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
