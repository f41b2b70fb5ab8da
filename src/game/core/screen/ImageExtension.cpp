/*
 * Converts the canvas width to units in which its height is UI_REFERENCE_HEIGHT, then widens or
 * restores the image by comparing widths.
 */
#include "game/core/screen/ImageExtension.h"

#include "engine/ui/Image.h"
#include "game/core/screen/CanvasHelper.h"

namespace {

constexpr float SAME_WIDTH_TOLERANCE = 0.001f;

}  // namespace

void ImageExtension::TryFillCameraWidth(Image& image, const Rect& canvas, Vec2 originalSize, bool preserveAspect) {
  if (!image.GetSprite()) return;
  RectTransform& rectangle = image.Rectangle();
  const float fullWidth = canvas.width * UI_REFERENCE_HEIGHT / canvas.height;
  const float width = rectangle.Size().x;
  if (width < fullWidth) {
    const Vec2 picture = image.GetSprite()->PixelSize();
    // With the aspect kept, a 2000 by 1000 picture widened to 2400 becomes 1200 high.
    rectangle.SetSize({fullWidth, preserveAspect ? fullWidth * picture.y / picture.x : UI_REFERENCE_HEIGHT});
  } else if (originalSize.x >= fullWidth && std::abs(width - originalSize.x) >= SAME_WIDTH_TOLERANCE) {
    rectangle.SetSize(originalSize);
  }
}
