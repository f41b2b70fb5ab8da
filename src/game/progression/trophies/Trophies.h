#pragma once

#include <vector>

#include "engine/scene/Component.h"

// The main room's shelf of basketball trophies.
class Trophies : public Component {
 public:
  // Shows those that have been won, and at most all.
  void InitTrophies();
  // The room's initial width, widened to them.
  Vec2 GetMinMax() const;
  // Empty before the first, and when the saved count is beyond the shelf.
  Ref<GameObject> Newest() const;
  // Where the camera stands to show a new trophy: the whole shelf in sight, clear of the coin bar at the top right.
  float ShowOffCameraX() const;

 private:
  std::vector<Ref<GameObject>> trophies;
  // From the shelf's middle to each of its ends.
  float halfWidth = 2.2f;
  // From the shelf's middle to the camera that shows it off.
  float showOffOffset = 1.7f;

  int trophieLevel = 0;
  DESIGNER_FIELDS(Trophies, Component, trophies, halfWidth, showOffOffset)
};
