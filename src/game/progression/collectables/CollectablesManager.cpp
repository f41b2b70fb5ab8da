/*
 * Shares one bar among the controllers in its list. It listens to their two events while enabled:
 * an update gives the bar to the first that is collecting, and a hide passes it on or puts it
 * away. The order of the list is the order of priority, so the controller that raised an update is
 * not always the one shown.
 */
#include "game/progression/collectables/CollectablesManager.h"

#include "game/progression/eggs/EggRewardsCollectablesController.h"
#include "game/progression/portal/CollectablePortalStarsController.h"

REGISTER(CollectablesManager)

template <class T>
Ref<T> CollectablesManager::FirstOfClass() const {
  for (const auto& controller : collectablesControllers) {
    if (const Ref<T> match = controller.template As<T>()) return match;
  }
  return nullptr;
}

Ref<CollectablePortalStarsController> CollectablesManager::PortalStarsCollectableController() const {
  return FirstOfClass<CollectablePortalStarsController>();
}

Ref<EggRewardsCollectablesController> CollectablesManager::EggRewardsCollectableController() const {
  return FirstOfClass<EggRewardsCollectablesController>();
}

// Passing null for except leaves nobody out.
Ref<CollectablesControllerBase> CollectablesManager::FirstCollecting(const CollectablesControllerBase* except) const {
  for (const auto& controller : collectablesControllers) {
    if (controller->IsCollecting() && controller.Get() != except) return controller;
  }
  return nullptr;
}

void CollectablesManager::OnEnable() {
  for (const auto& controller : collectablesControllers) {
    controller->OnCollectablesBarUpdate.Add(this, &CollectablesManager::UpdateCollectablesBar);
    controller->OnCollectablesBarHide.Add(this, &CollectablesManager::TryHideCollectablesBar);
  }
}

void CollectablesManager::OnDisable() {
  for (const auto& controller : collectablesControllers) {
    // An entry may be empty by now, and then there is nothing to unsubscribe from.
    if (!controller) continue;
    controller->OnCollectablesBarUpdate.Remove(this);
    controller->OnCollectablesBarHide.Remove(this);
  }
}

void CollectablesManager::UpdateCollectablesBar() {
  if (const auto owner = FirstCollecting(nullptr)) owner->UpdateBar();
}

void CollectablesManager::TryHideCollectablesBar(CollectablesControllerBase& caller) {
  // The caller is still marked as collecting when it raises this, so without the exclusion it
  // could get its own bar back. A successor's UpdateBar also replaces the caller's click handler.
  const auto next = FirstCollecting(&caller);
  next ? next->UpdateBar() : caller.HideBar();
}
