/*
 * Sizes a mesh to the camera's view and drives its gradient and stripes through the renderer's own
 * material. UpdateSize has to be called again when the camera's size or aspect changes, as nothing
 * here watches for it. A new fade replaces one that is still running.
 */
#include "game/activities/coloring/ColoringBackground.h"

#include "engine/base/routines/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"

REGISTER(ColoringBackground)

namespace {

constexpr const char* BACKGROUND_TEXTURE_ALPHA = "_Alpha";
constexpr const char* BACKGROUND_TEXTURE_SCALE_X = "_ScaleX";
constexpr const char* BACKGROUND_TEXTURE_SCALE_Y = "_ScaleY";
constexpr const char* BACKGROUND_TOP_COLOR = "_TopColor";
constexpr const char* BACKGROUND_BOTTOM_COLOR = "_BottomColor";
constexpr float DEFAULT_BACKGROUND_STRIPES_OPACITY = 0.315f;

}  // namespace

void ColoringBackground::SetGradient(Color top, Color bottom) {
  backgroundRenderer->OwnMaterial().SetColor(BACKGROUND_TOP_COLOR, top);
  backgroundRenderer->OwnMaterial().SetColor(BACKGROUND_BOTTOM_COLOR, bottom);
}

void ColoringBackground::HideTexture() { backgroundRenderer->OwnMaterial().SetFloat(BACKGROUND_TEXTURE_ALPHA, 0); }

void ColoringBackground::UpdateSize() {
  // The orthographic size is half the view's height: 6 with an aspect of 1.5 gives 12 high and 18
  // wide.
  const float height = 2 * gameCam->OrthographicSize();
  const float viewWidth = height * gameCam->Aspect();
  const Vec2 stripes = coloringTexture->PixelSize();
  const float width = std::max(viewWidth, viewWidth * stripes.x / stripes.y / PIXELS_PER_UNIT);
  backgroundRenderer->Object().SetLocalScale({width, height, 1});

  Material& material = backgroundRenderer->OwnMaterial();
  // Scaling X by the mesh's shape keeps the stripes from stretching: a Y scale of 2 on 18 by 12
  // gives 3.
  material.SetFloat(BACKGROUND_TEXTURE_SCALE_X, material.GetFloat(BACKGROUND_TEXTURE_SCALE_Y) * width / height);
}

void ColoringBackground::PlayBackgroundStripesFadeOutAnim() {
  fadeOutRoutine.Stop();
  fadeOutRoutine = StartRoutine(FadeOutStripes());
}

Routine ColoringBackground::FadeOutStripes() {
  // Adding up frame times makes the fade last about a second at any frame rate.
  for (float fadeOutLerp = 0; fadeOutLerp < 1; fadeOutLerp += Time::Delta()) {
    const float alpha = Math::Lerp(DEFAULT_BACKGROUND_STRIPES_OPACITY, 0.f, fadeOutLerp);
    backgroundRenderer->OwnMaterial().SetFloat(BACKGROUND_TEXTURE_ALPHA, alpha);
    co_await NextFrame();
  }
  // The last step in the loop falls short of 1, so the alpha is brought to exactly 0 here.
  HideTexture();
}
