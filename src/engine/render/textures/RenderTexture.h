#pragma once

#include <optional>

#include "engine/render/textures/Texture.h"

// A texture that a camera draws into. It starts transparent and keeps what was drawn until it is cleared.
// Pixels() reads it back, which waits for the device: do that seldom.
class RenderTexture : public Texture {
 public:
  RenderTexture() { filter = FilterMode::Bilinear; }
  static Asset<RenderTexture> Create(int width, int height);

  void Clear(Color color = Color::CLEAR);
  // Replaces the contents with `source`, stretched over the whole texture. The device does it, if there is one.
  void CopyFrom(const Texture& source);
  const Bitmap& Pixels() const override;
  // What was drawn could not be had again, so it stays.
  void Release() override {}

 private:
  friend class GlTextures;

  // A clear waits here until the device needs the texture, so clearing works without one.
  mutable std::optional<Color> pendingClear = Color::CLEAR;
  DESIGNER_FIELDS(RenderTexture, Texture)
};
