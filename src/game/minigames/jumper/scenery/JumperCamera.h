#pragma once

#include "engine/scene/Component.h"

class Camera;

namespace MiniGames::Jumper {

// Steps back a little on a 4:3 screen, so that all the columns fit. It must be created before the controller.
class JumperCamera : public Component {
  void OnCreate() override;

  Ref<Camera> mainCam;
  float camSize = 10;
  float yAdjust = -1;
  float groundScaleAdjust = 1.2f;
  Ref<GameObject> groundObj;
  DESIGNER_FIELDS(JumperCamera, Component, mainCam, camSize, yAdjust, groundScaleAdjust, groundObj)
};

}  // namespace MiniGames::Jumper
