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

 private:
  std::vector<Ref<GameObject>> trophies;

  int trophieLevel = 0;
  DESIGNER_FIELDS(Trophies, Component, trophies)
};
