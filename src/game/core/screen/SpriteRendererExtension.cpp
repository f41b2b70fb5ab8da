/*
 * Decides in screen pixels whether the sprite spans the view, but works out the new scale in world
 * units at the sprite's own depth.
 */
#include "game/core/screen/SpriteRendererExtension.h"

#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"

void SpriteRendererExtension::TryFillCameraWidth(SpriteRenderer& renderer, const Camera& camera, Vec3 originalScale,
                                                 const Bounds& originalBounds, bool preserveInitialHeight) {
  if (!renderer.GetSprite()) return;
  GameObject& object = renderer.Object();
  const float screenWidth = camera.PixelSize().x;
  if (GetWidth(renderer.WorldBounds(), camera) < screenWidth) {
    const float visibleWidth = 2 * camera.HalfExtentsAt(object.Position().z - camera.Object().Position().z).x;
    // This replaces the x scale instead of multiplying it: 20 visible units over a size of 8 give
    // 2.5.
    const float factor = visibleWidth / renderer.Size().x;
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale({factor, preserveInitialHeight ? scale.y : factor, scale.z});
  } else if (screenWidth <= GetWidth(originalBounds, camera)) {
    object.SetLocalScale(originalScale);
  }
}

float SpriteRendererExtension::GetWidth(const Bounds& bounds, const Camera& camera) {
  return camera.WorldToScreen(bounds.max).x - camera.WorldToScreen(bounds.min).x;
}
