/*
 * Notes a clear for later and answers Pixels from the device once the texture is resident, or else
 * from the bitmap or the noted colour.
 */
#include "engine/render/textures/RenderTexture.h"

#include "engine/render/frame/Painter.h"

REGISTER(RenderTexture)

Asset<RenderTexture> RenderTexture::Create(int width, int height) {
  auto texture = Asset<RenderTexture>::Make();
  texture->width = std::max(width, 1);
  texture->height = std::max(height, 1);
  return texture;
}

void RenderTexture::Clear(Color color) {
  pendingClear = color;
  // Otherwise Pixels would go on returning the bitmap from before the clear.
  edited = false;
  stale = {};
}

void RenderTexture::CopyFrom(const Texture& source) {
  if (&source == this) return;
  if (Painter::Instance().HasContext()) return Painter::Instance().Stretch(source, *this);
  SetBitmap(source.Pixels().Scaled(width, height));
}

const Bitmap& RenderTexture::Pixels() const {
  // Edits not yet applied exist only in the bitmap; reading back would overwrite them.
  if (edited) return bitmap;
  if (IsResident()) {
    bitmap = Painter::Instance().Read(*this);
    Unpremultiply(bitmap.Pixels());
  } else if (stale.begin >= stale.end) {
    bitmap = Bitmap(width, height, Color32(pendingClear.value_or(Color::CLEAR)));
  }
  return bitmap;
}
