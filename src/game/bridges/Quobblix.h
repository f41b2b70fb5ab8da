#pragma once

#include "engine/scene/SingleInstance.h"
#include "game/devtools/fps/FPSTracker.h"

namespace Quobblix {

// The root of the services: starts them with the first scene, in the order in which they depend on one another, and
// steps them every frame until the game ends. Its object must come before all others in that scene.
class Quobblix : public Component, public SingleInstance<Quobblix> {
 public:
  static constexpr int EXECUTION_ORDER = -1000;

  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Init();
  void SetOverlay(bool active);

  // Covers the screen while an ad shows.
  Ref<GameObject> adOverlay;
  FPSTracker fps_tracker;
  DESIGNER_FIELDS(Quobblix, Component)
};

}  // namespace Quobblix
