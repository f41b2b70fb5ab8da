/*
 * Starts an adult eating when the box is dropped on it, and stays in the Hidden state until the
 * meal is over.
 */
#include "game/rooms/hud/panel/ItemFoodBox.h"

#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ItemFoodBox)

std::string_view ItemFoodBox::TagFilter() const { return AnimalBehaviour::TAG_FILTER; }

void ItemFoodBox::OnTouch(const SharedTouch& touch) {
  ItemBehaviour::OnTouch(touch);
  SetBabyCollidersActive(false);
}

void ItemFoodBox::OnUpdate() {
  // A creature that is gone counts as finished.
  if (state == ItemState::Hidden && !(animal && animal->State() == AnimalState::Eating)) state = ItemState::None;
  ItemBehaviour::OnUpdate();
}

void ItemFoodBox::OnDragOnAnimalComplete() {
  ItemBehaviour::OnDragOnAnimalComplete();
  state = ItemState::Hidden;
  animal->SetState(AnimalState::Eating);
}
