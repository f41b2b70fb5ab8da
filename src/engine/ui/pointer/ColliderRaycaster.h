#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/Raycaster.h"

// On a camera: sends pointer events to the 2D colliders that it sees, nearest first.
class ColliderRaycaster : public Component, public Raycaster {
 public:
  void Raycast(Vec2 pixel, std::vector<PointerHit>& hits) const override;
  Rank RaycastRank() const override;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  LayerMask layers;
  int order = -1;  // the camera's canvases of a higher order get a finger first
  DESIGNER_FIELDS(ColliderRaycaster, Component, layers, order)
};
