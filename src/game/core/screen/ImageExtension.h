#pragma once

#include "engine/base/maths/Math.h"

class Image;

namespace ImageExtension {

// Widens a backdrop that is narrower than the screen, and gives it back its original size once that is wide enough.
// `canvas` is in pixels.
void TryFillCameraWidth(Image& image, const Rect& canvas, Vec2 originalSize, bool preserveAspect = true);

}  // namespace ImageExtension
