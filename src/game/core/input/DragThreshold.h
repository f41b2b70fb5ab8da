#pragma once

#include "engine/scene/Component.h"

// Lets a finger move the same real distance on every screen before it drags the interface.
class DragThreshold : public Component {
 public:
  void UpdatePixelDrag(float screenDpi) const;

 private:
  void OnLoaded() override;
  void OnCreate() override;

  int referenceDPI = 100;
  float referencePixelDrag = 8;
  DESIGNER_FIELDS(DragThreshold, Component, referenceDPI, referencePixelDrag)
};
