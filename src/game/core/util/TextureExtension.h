#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/textures/Texture.h"

// Tools that work on a readable texture's pixels. The fills write them back but do not Apply them, and throw for a
// start outside the texture.
namespace TextureExtension {

// Small, because a fill queues a great many.
struct Point {
  constexpr Point(int x, int y) : x(static_cast<int16_t>(x)), y(static_cast<int16_t>(y)) {}
  bool operator==(const Point&) const = default;

  int16_t x;
  int16_t y;
};

// The box around a filled area; inside out while nothing is filled.
struct Corners {
  static constexpr float FAR = 10000;

  Vec2 lower{FAR};
  Vec2 upper{-FAR};
};

// A new texture, sampled bilinearly from `source`.
Asset<Texture> ScaleTexture(const Texture& source, int width, int height);

// Fills the connected area that has the start pixel's colour.
void FloodFillArea(Texture& texture, int x, int y, Color fill);
// Fills whatever can be reached without crossing the `border` colour.
void FloodFillBorder(Texture& texture, int x, int y, Color fill, Color border);
// Fills whatever can be reached without crossing a pixel darker than `greyThreshold`. Answers a mask of the texture's
// size: white where it filled, transparent elsewhere.
std::vector<Color> FloodFillBorderGrayScale(Texture& texture, int x, int y, Color fill, float greyThreshold,
                                            Corners& corners);

}  // namespace TextureExtension
