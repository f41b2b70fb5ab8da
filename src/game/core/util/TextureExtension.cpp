/*
 * Flood works on a copy of the pixels and writes it back in one go at the end. The three public
 * fills differ only in the colour tests they hand to it, and the grey one also turns the returned
 * flags into a mask and a box. ScaleTexture stands apart and leaves its source unchanged.
 */
#include "game/core/util/TextureExtension.h"

#include <queue>
#include <stdexcept>

namespace TextureExtension {
namespace {

bool Same(Color a, Color b) {
  // Compared with a squared distance, so colours match when they lie less than 0.00001 apart. One
  // step of an 8-bit channel, about 0.004, is already a difference.
  constexpr float TOLERANCE = 1e-10f;
  const Color gap = a - b;
  return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < TOLERANCE;
}

float GreyLevel(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

// A scanline fill. It runs along a row while `fills` accepts the pixels' colours, and steps to the next row where
// `spreadsTo` does. Answers a flag for each pixel: whether it was filled.
template <class Fills, class SpreadsTo>
std::vector<uint8_t> Flood(Texture& texture, int startX, int startY, Color fill, Fills fills, SpreadsTo spreadsTo) {
  if (!texture.Pixels().Contains(startX, startY)) throw std::out_of_range("A fill must start inside its texture");
  const int width = texture.Width();
  const int height = texture.Height();
  std::vector<Color> pixels = texture.GetPixels();
  std::vector<uint8_t> filled(pixels.size());
  std::queue<Point> waiting({Point(startX, startY)});

  // Fills from x in the direction of `step` until the edge, a filled pixel or a refused colour.
  // Open pixels above and below are queued as it passes.
  const auto scan = [&](int x, int y, int step) {
    for (; x >= 0 && x < width; x += step) {
      const int index = x + y * width;
      // The flag, not the colour, ends the fill: a border fill would accept its own fill colour
      // again. It also disposes of points that were queued twice.
      if (filled[index] || !fills(pixels[index])) return;
      pixels[index] = fill;
      filled[index] = true;
      for (const int row : {y + 1, y - 1}) {
        const int neighbour = x + row * width;
        // The row is tested first, because `neighbour` lies outside the array for a row above or
        // below the texture.
        if (row >= 0 && row < height && !filled[neighbour] && spreadsTo(pixels[neighbour])) waiting.emplace(x, row);
      }
    }
  };
  for (; !waiting.empty(); waiting.pop()) {
    const Point point = waiting.front();
    scan(point.x, point.y, 1);
    // Starts one to the left, as the scan to the right has already dealt with the point itself.
    scan(point.x - 1, point.y, -1);
  }
  texture.SetPixels(pixels);
  return filled;
}

}  // namespace

Asset<Texture> ScaleTexture(const Texture& source, int width, int height) {
  const Bitmap& original = source.Pixels();
  Bitmap scaled(width, height);
  for (int y = 0; y < height; ++y) {
    // Places run from 0 up to but not including 1: a width of 4 samples at 0, 0.25, 0.5 and 0.75.
    for (int x = 0; x < width; ++x) scaled.At(x, y) = Color32(original.Sample(Vec2(x, y) / Vec2(width, height)));
  }
  return Texture::Create(std::move(scaled));
}

void FloodFillArea(Texture& texture, int x, int y, Color fill) {
  // The reference is read before anything is filled. Pixels that already have the fill colour are
  // refused, so filling an area with its own colour changes nothing.
  const auto belongs = [fill, reference = texture.GetPixel(x, y)](Color color) {
    return Same(color, reference) && !Same(color, fill);
  };
  Flood(texture, x, y, fill, belongs, belongs);
}

void FloodFillBorder(Texture& texture, int x, int y, Color fill, Color border) {
  // Compared as the texture would hold it, or a border drawn in this very colour might not match.
  const auto isOpen = [stored = Color32(border).ToColor()](Color color) { return !Same(color, stored); };
  Flood(texture, x, y, fill, isOpen, isOpen);
}

std::vector<Color> FloodFillBorderGrayScale(Texture& texture, int x, int y, Color fill, float greyThreshold,
                                            Corners& corners) {
  // A pixel exactly at the threshold is filled when a scan runs into it along its row, but is not
  // entered from the row above or below.
  const std::vector<uint8_t> filled = Flood(
      texture, x, y, fill, [=](Color color) { return GreyLevel(color) >= greyThreshold; },
      [=](Color color) { return GreyLevel(color) > greyThreshold; });

  corners = {};
  std::vector<Color> mask(filled.size(), Color::CLEAR);
  for (size_t index = 0; index < filled.size(); ++index) {
    if (!filled[index]) continue;
    // Turns the index back into a column and a row: in a texture 5 wide, index 13 is (3, 2).
    const Vec2 place(index % texture.Width(), index / texture.Width());
    mask[index] = Color::WHITE;
    // Both corners are themselves filled pixels, so a single filled pixel gives equal corners.
    corners = {glm::min(corners.lower, place), glm::max(corners.upper, place)};
  }
  return mask;
}

}  // namespace TextureExtension
