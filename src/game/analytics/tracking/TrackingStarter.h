#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class MinigamesLockData;

// Starts the game's analytics. It shares the services' root object, so that happens once a run.
class TrackingStarter : public Component {
 public:
  void OnStart() override;

 private:
  OptionalAsset<MinigamesLockData> lockData;
  DESIGNER_FIELDS(TrackingStarter, Component, lockData)
};
