/*
 * Sets up the figure of a customer or the chef once, dresses it, and uses the collider's enabled
 * flag as the ordering state. Init has to run before Controller, which dereferences what Init
 * fetched.
 */
#include "game/minigames/restaurant/serving/OrderingAnimal.h"

#include "engine/physics/2d/Collider2D.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/creatures/animation/SpineAnimationsController.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Food {

REGISTER(OrderingAnimal)

void OrderingAnimal::Init() {
  if (isInitialized) return;
  collider->SetEnabled(false);
  controller = animations->Init(skeletonAnimation);
  isInitialized = true;
}

void OrderingAnimal::SetSkin(AnimalTypes newKind) {
  kind = newKind;
  AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(kind, *skeletonAnimation, "Custom");
}

SpineAnimationsController& OrderingAnimal::Controller() const { return *controller; }
const AnimalAnimationsList& OrderingAnimal::Animations() const { return *animations; }

// The state is kept nowhere else, so ordering and answering taps switch together.
bool OrderingAnimal::IsOrdering() const { return collider->IsEnabled(); }
void OrderingAnimal::SetIsOrdering(bool value) { collider->SetEnabled(value); }

void OrderingAnimal::OnPointerClick(const PointerEvent&) {
  // Before Init the collider may still be enabled as the designer left it, so both are asked.
  if (isInitialized && collider->IsEnabled()) OnClick.Raise();
}

}  // namespace MiniGames::Food
