#pragma once

#include <compare>
#include <vector>

#include "engine/scene/GameObject.h"

struct PointerHit {
  Ref<GameObject> object;
};

// A component that can tell what lies under a point of the screen: a Canvas, or a ColliderRaycaster.
class Raycaster {
 public:
  // The greater is in front.
  struct Rank {
    float cameraDepth = 0;
    int order = 0;
    float nearness = 0;

    auto operator<=>(const Rank&) const = default;
  };

  // Appends what it finds, topmost first. A disabled one finds nothing.
  virtual void Raycast(Vec2 pixel, std::vector<PointerHit>& hits) const = 0;
  virtual Rank RaycastRank() const = 0;

 protected:
  ~Raycaster() = default;
};
