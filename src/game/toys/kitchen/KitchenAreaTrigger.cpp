/*
 * Lists the creatures that stand on the kitchen's floor and keeps their touch colliders off while
 * they are there. When a visit ends, ToyKitchen first calls TryMoveAnimalsOutOfArea, which lines
 * the free ones up from the room's right edge if a baby was noticed. TryEnableDisabledColliders
 * comes later, because it clears the list that the first call walks through.
 */
#include "game/toys/kitchen/KitchenAreaTrigger.h"

#include "engine/physics/2d/Collider2D.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(KitchenAreaTrigger)

namespace {

constexpr const char* ANIMAL_BABY_OBJECT_TAG = "AnimalBaby";
constexpr float DROP_SPACING = 1.4f;
constexpr float DROP_Y = 3;

// Not one that a toy or a celebration is moving.
bool IsFree(const AnimalBehaviour& animal) { return animal.IsEnabled() && animal.State() != AnimalState::InToy; }

}  // namespace

void KitchenAreaTrigger::OnTriggerEnter(Collider& other) {
  // Stays set when the baby leaves again; TryEnableDisabledColliders clears it.
  if (other.Object().HasTag(ANIMAL_BABY_OBJECT_TAG)) hasBabyAnimalsInArea = true;
  const Ref<AnimalBehaviour> visitor = other.GetComponent<AnimalBehaviour>();
  if (!visitor) return;
  visitor->TouchCollider().SetEnabled(false);
  animalsInArea.push_back(visitor);
  if (!IsFree(*visitor)) return;
  visitor->SetWalkstate();
  visitor->mindBubble->Hide();
}

void KitchenAreaTrigger::OnTriggerExit(Collider& other) {
  const Ref<AnimalBehaviour> visitor = other.GetComponent<AnimalBehaviour>();
  // Touch comes back only for a creature that was on the list, since entering is what turned it
  // off.
  if (visitor && std::erase(animalsInArea, visitor) > 0) visitor->TouchCollider().SetEnabled(true);
}

void KitchenAreaTrigger::TryMoveAnimalsOutOfArea() {
  if (!hasBabyAnimalsInArea) return;
  float x = RoomBase::Instance().RoomEdgeRightWithoutExt() - RoomBase::WALL_INSET;
  for (const Ref<AnimalBehaviour>& visitor : animalsInArea) {
    if (visitor && IsFree(*visitor)) {
      visitor->Object().SetPosition({x, DROP_Y, visitor->Object().Position().z});
      visitor->SetState(AnimalState::Teleported);
    }
    // A visitor that is skipped still uses up its place: from x = 10 the third one lands at 7.2,
    // whether or not the second was moved.
    x -= DROP_SPACING;
  }
}

void KitchenAreaTrigger::TryEnableDisabledColliders() {
  for (const Ref<AnimalBehaviour>& visitor : std::exchange(animalsInArea, {})) {
    if (visitor) visitor->TouchCollider().SetEnabled(true);
  }
  hasBabyAnimalsInArea = false;
}
