#pragma once

#include "engine/scene/Component.h"

class Camera;
class SpriteRenderer;

// Steps back until the tools fit the screen's shape, and comes closer while the child paints. Coming closer, it also
// rises so that the mirror's top stays where it stood: under the coins, and on the screen, at every shape.
class MakeUpCamera : public Component {
 public:
  static constexpr float ANIMAL_POS_Z = 4.4f;
  static constexpr float DEFAULT_Z_POS = -0.45f;

  ::Camera& Camera() const;
  // Also undoes a zoom.
  void AdaptToAspectRatio();
  // On a narrow screen a paint event comes less close than it asks.
  void CameraZoom(float zPosition, bool hasMakeUpEventStarted);
  // How high a camera at that depth stands to see the mirror's top where the resting camera sees it.
  float HeightKeepingMirrorTop(float depth) const;

  void OnStart() override { AdaptToAspectRatio(); }

 private:
  Ref<::Camera> mainCamera;
  Ref<SpriteRenderer> mirror;
  float aspectRatio = 0;
  float zPos = DEFAULT_Z_POS;
  SHOWN_STATE(zPos)
  DESIGNER_FIELDS(MakeUpCamera, Component, mainCamera, mirror)
};
