#pragma once

#include <vector>

#include "engine/scene/Component.h"

class RoomBackgroundPart;

// Keeps as much of a room's backdrop in memory as the child can scroll to.
class RoomBackgroundLoader : public Component {
 public:
  // Loads the parts that have an end between the open room's edges.
  virtual void CheckForLoad();
  // For leaving the room. Only the first call counts.
  void UnloadAllBackgrounds();
  // From now on every part that has a winter picture shows it.
  void LoadSnowBackground();

  bool AssetsUnloaded() const { return assetsUnloaded; }
  bool IsSnowBackgroundUnlocked() const { return isSnowBackgroundUnlocked; }

 protected:
  std::vector<Ref<RoomBackgroundPart>> backgroundsToLoad;

 private:
  void UnloadParts();

  bool assetsUnloaded = false;
  bool isSnowBackgroundUnlocked = false;  // A painter may set it, to look at the winter.
  DESIGNER_FIELDS(RoomBackgroundLoader, Component, backgroundsToLoad, isSnowBackgroundUnlocked)
};
