#pragma once

#include <cstdint>
#include <vector>

// One byte a pixel, top row first.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// Turns a shape's coverage into a picture `shrink` times smaller of the distance to its edge: 128 on the edge, 255 at
// `spread` result pixels inside, 0 as far outside. The coverage's sides must be multiples of `shrink`.
GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, float spread);
