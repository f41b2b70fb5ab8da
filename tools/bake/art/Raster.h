#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/art/Drawing.h"

namespace Art {

// Premultiplied pixels as 0xAARRGGBB, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height)) {}

  uint32_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

  // Lossless, and still premultiplied.
  std::string ToWebP() const;
};

// A drawing's pixels and the area around its pivot that they cover.
struct Raster {
  static constexpr int MAX_SIZE = 4096;

  Bitmap bitmap;
  Area ink;
};

// Renders at `scale` pixels to one of the sheet's. Clear margins are trimmed away unless the picture is sliced, opaque
// or alone. A drawing that shows nothing is an error.
Raster Rasterize(const Drawing& drawing, float scale);

}  // namespace Art
