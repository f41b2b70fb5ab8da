/*
 * Copies the texture into a render target of the wanted size and takes that target's pixels as its
 * new bitmap. The filter and pending pixels are applied before the copy.
 */
#include "game/core/util/TextureScaler.h"

#include "engine/render/textures/RenderTexture.h"

void TextureScaler::Scale(Texture& texture, int width, int height, FilterMode mode) {
  texture.SetFilter(mode);
  texture.Apply();
  const Asset<RenderTexture> target = RenderTexture::Create(width, height);
  target->CopyFrom(texture);
  texture.SetBitmap(target->Pixels());
}
