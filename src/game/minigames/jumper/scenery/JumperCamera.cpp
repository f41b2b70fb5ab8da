/*
 * Sets the view size and moves and rescales the ground once, on creation, for a 4:3 screen;
 * elsewhere the scene's own values stand.
 */
#include "game/minigames/jumper/scenery/JumperCamera.h"

#include "engine/render/Camera.h"

namespace MiniGames::Jumper {

REGISTER(JumperCamera)

void JumperCamera::OnCreate() {
  if (mainCam->Aspect() != 4.f / 3) return;
  mainCam->SetOrthographicSize(camSize);
  groundObj->Translate({0, yAdjust, 0});
  const Vec3 scale = groundObj->LocalScale();
  groundObj->SetLocalScale({scale.x, groundScaleAdjust, scale.z});
}

}  // namespace MiniGames::Jumper
