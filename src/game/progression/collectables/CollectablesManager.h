#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CollectablePortalStarsController;
class CollectablesControllerBase;
class EggRewardsCollectablesController;

// A room has one bar for all that is collected: it goes to the first controller of the list that is collecting.
class CollectablesManager : public Component {
 public:
  // Empty in a room without one.
  Ref<CollectablePortalStarsController> PortalStarsCollectableController() const;
  Ref<EggRewardsCollectablesController> EggRewardsCollectableController() const;
  bool IsAnyControllerEnabled() const { return static_cast<bool>(FirstCollecting(nullptr)); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  Ref<T> FirstOfClass() const;
  Ref<CollectablesControllerBase> FirstCollecting(const CollectablesControllerBase* except) const;
  void UpdateCollectablesBar();
  void TryHideCollectablesBar(CollectablesControllerBase& caller);

  std::vector<Ref<CollectablesControllerBase>> collectablesControllers;
  DESIGNER_FIELDS(CollectablesManager, Component, collectablesControllers)
};
