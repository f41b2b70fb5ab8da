#pragma once

#include "engine/scene/Component.h"

// Has the canvas draw the sprites, skeletons, particles and trails on this object and below it among its images, in
// the order of the tree and inside its masks. They stay measured in world units: give the object a scale of 100.
class InCanvas : public Component {
 public:
  // Call it again after adding a renderer below.
  void Refresh();

  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  void OnParentChanged() override { Refresh(); }
  DESIGNER_FIELDS(InCanvas, Component)
};
