#pragma once

#include "engine/scene/Component.h"

// The scene between two scenes: the old one and its assets are gone before the new one loads.
class LoadingSceneController : public Component {
 public:
  void OnStart() override;

 private:
  void UnloadAssets();
  void LoadTarget();

  DESIGNER_FIELDS(LoadingSceneController, Component)
};
