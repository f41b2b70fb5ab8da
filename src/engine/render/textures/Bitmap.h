#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths/Math.h"
#include "engine/render/textures/Color32.h"

// Pixels in main memory: straight (not premultiplied) alpha, row by row from the bottom row up.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  // Empty when the bytes are not a whole picture of a size that a texture can have.
  static std::optional<Bitmap> FromPng(std::span<const uint8_t> bytes);
  std::vector<uint8_t> ToPng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return pixels.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Throw for a place outside the bitmap.
  Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }
  std::span<Color32> Pixels() { return pixels; }
  std::span<const Color32> Pixels() const { return pixels; }

  // Bilinear and clamped at the edges. Pixel (x, y) lies at exactly (x / width, y / height).
  Color Sample(Vec2 uv) const;
  // Averages when it shrinks and interpolates when it grows; transparent pixels lend no colour.
  Bitmap Scaled(int newWidth, int newHeight) const;
  // Overwrites the area whose bottom left corner is (x, y); what falls outside is dropped.
  void Paste(const Bitmap& source, int x, int y);
  Bitmap Cropped(int x, int y, int newWidth, int newHeight) const;

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  size_t IndexOf(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

// The graphics device and the baked pages hold colours multiplied by their alpha.
void Premultiply(std::span<Color32> pixels);
void Unpremultiply(std::span<Color32> pixels);
