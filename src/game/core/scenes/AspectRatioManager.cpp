/*
 * Records the backgrounds' sizes once at creation, then refits canvases, images and sprites from
 * those records when the main camera's aspect has moved. The window's resize event and a slow poll
 * lead to the same check, which does nothing while the camera agrees with the last fitted aspect.
 * The records run parallel to the background lists, index by index, so those lists must keep their
 * length and order after creation.
 */
#include "game/core/scenes/AspectRatioManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "game/core/screen/ImageExtension.h"
#include "game/core/screen/SpriteRendererExtension.h"

REGISTER(AspectRatioManager)

namespace {

constexpr float ASPECT_CHECK_COOLDOWN = 0.8f;
constexpr float SAME_ASPECT = 0.001f;

}  // namespace

std::vector<AspectRatioManager::SpriteData> AspectRatioManager::Measure(const Sprites& sprites) {
  std::vector<SpriteData> data;
  for (const Ref<SpriteRenderer>& sprite : sprites)
    data.push_back({sprite->Object().LocalScale(), sprite->WorldBounds()});
  return data;
}

Camera& AspectRatioManager::MainCamera() const { return *mainCamera; }

void AspectRatioManager::OnCreate() {
  originalSpriteRendererData = Measure(spriteBackgrounds);
  originalPreservablesSpriteRendererData = Measure(preservableSpriteBackgrounds);
  for (const Ref<Image>& image : imageBackground) originalImageSizes.push_back(image->Rectangle().LocalRect().Size());
}

// A window can be resized at any time, so every scene keeps watch, whatever it has to fit. It fits at once when the
// window changes; the poll stays for a camera whose picture changes shape without the window's doing so.
void AspectRatioManager::OnEnable() {
  // Catches up with a change that came while this was disabled, when neither the event nor the
  // poll was listening.
  TryUpdateAssets();
  Screen::Resized().Add(this, &AspectRatioManager::TryUpdateAssets);
  if (!aspectListener.IsRunning()) aspectListener = StartRoutine(AspectListener());
}

void AspectRatioManager::OnDisable() {
  aspectListener.Stop();
  Screen::Resized().Remove(this);
}

Routine AspectRatioManager::AspectListener() {
  while (true) {
    co_await RealSeconds(ASPECT_CHECK_COOLDOWN);
    TryUpdateAssets();
  }
}

bool AspectRatioManager::TryUpdateAspect() {
  // The stored aspect starts at 0, so the first check finds a change and fits. Later, 1.7778
  // against 1.7770 differs by 0.0008 and counts as the same.
  if (std::abs(mainCamera->Aspect() - currentAspect) < SAME_ASPECT) return false;
  // Stored before the fit, because UpdateAssets reads it to choose each canvas's match.
  currentAspect = mainCamera->Aspect();
  return true;
}

void AspectRatioManager::TryUpdateAssets() {
  if (TryUpdateAspect()) UpdateAssets();
}

void AspectRatioManager::UpdateAssets() {
  for (const Ref<CanvasScaler>& scaler : scalers) {
    const Vec2 reference = scaler->ReferenceResolution();
    // With a reference of 2048 by 1536, about 1.33, a camera at 1.25 is narrower and gets match 0;
    // one at 1.78 gets 1.
    scaler->SetMatch(currentAspect < reference.x / reference.y ? 0 : 1);
  }
  for (size_t i = 0; i < imageBackground.size(); ++i) {
    ImageExtension::TryFillCameraWidth(*imageBackground[i], Rect::FromMinMax({0, 0}, mainCamera->PixelSize()),
                                       originalImageSizes[i]);
  }
  UpdateSpriteBackgrounds(originalSpriteRendererData, spriteBackgrounds, false);
  UpdateSpriteBackgrounds(originalPreservablesSpriteRendererData, preservableSpriteBackgrounds, true);
}

void AspectRatioManager::UpdateSpriteBackgrounds(const std::vector<SpriteData>& spritesData, const Sprites& backgrounds,
                                                 bool preserveInitialHeight) const {
  for (size_t i = 0; i < backgrounds.size(); ++i) {
    SpriteRendererExtension::TryFillCameraWidth(*backgrounds[i], *mainCamera, spritesData[i].scale,
                                                spritesData[i].bounds, preserveInitialHeight);
  }
}
