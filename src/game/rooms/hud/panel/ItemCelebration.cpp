/*
 * Pops the item in as it is shown, and hides it once a creature on the ground has joined the
 * party.
 */
#include "game/rooms/hud/panel/ItemCelebration.h"

#include "game/creatures/adult/AnimalBehaviour.h"

REGISTER(ItemCelebration)

std::string_view ItemCelebration::TagFilter() const { return AnimalBehaviour::TAG_FILTER; }

void ItemCelebration::Show() {
  ItemBehaviour::Show();
  PlayPopInAnimation();
}

void ItemCelebration::OnTouch(const SharedTouch& touch) {
  ItemBehaviour::OnTouch(touch);
  SetBabyCollidersActive(false);
  EndPopInAnimation();
}

bool ItemCelebration::IsAnimalAbleToInteract() {
  return ItemBehaviour::IsAnimalAbleToInteract() && animal->isGrounded && TryStartCelebration(*animal);
}

void ItemCelebration::OnDragOnAnimalComplete() {
  ItemBehaviour::OnDragOnAnimalComplete();
  // Leaves Dragging before Hide, or ToggleGameObject would cancel the interaction and start a
  // glide.
  state = ItemState::None;
  Hide();
}
