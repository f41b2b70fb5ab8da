#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"

class Camera;
class MeshRenderer;

// A gradient with stripes over it, behind a picture that is being coloured in.
class ColoringBackground : public Component {
 public:
  void SetGradient(Color top, Color bottom);
  void HideTexture();
  // Fills the camera's view, and keeps the stripes' proportions.
  void UpdateSize();
  void PlayBackgroundStripesFadeOutAnim();

 private:
  Routine FadeOutStripes();

  Asset<Sprite> coloringTexture;
  Ref<MeshRenderer> backgroundRenderer;
  Ref<Camera> gameCam;
  RoutineHandle fadeOutRoutine;
  DESIGNER_FIELDS(ColoringBackground, Component, coloringTexture, backgroundRenderer, gameCam)
};
