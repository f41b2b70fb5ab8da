#pragma once

#include "engine/base/maths/Math.h"

class Camera;
class SpriteRenderer;

namespace SpriteRendererExtension {

// Scales up a backdrop that is narrower than the camera's view, and gives it back its original scale once that is
// wide enough.
void TryFillCameraWidth(SpriteRenderer& renderer, const Camera& camera, Vec3 originalScale,
                        const Bounds& originalBounds, bool preserveInitialHeight = false);
// On the screen, in pixels.
float GetWidth(const Bounds& bounds, const Camera& camera);

}  // namespace SpriteRendererExtension
