#pragma once

#include "engine/scene/Component.h"

// Lets its object outlive the scene.
class DontDestroy : public Component {
 public:
  void OnStart() override { Object().KeepAcrossScenes(); }
  DESIGNER_FIELDS(DontDestroy, Component)
};
