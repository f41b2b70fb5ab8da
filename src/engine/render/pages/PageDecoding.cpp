/*
 * Reads a WebP page into a bitmap and builds its chain of half-size copies, each averaged from the
 * one before. Failure travels as an empty bitmap, not as an exception: it passes through the chain
 * as a single empty level, which the caller can test for. Nothing here is shared between calls.
 */
#include "engine/render/pages/PageDecoding.h"

#include <webp/decode.h>

#include <bit>
#include <fstream>

namespace {

// Two channels at a time, each with a byte to spare for its sum.
Color32 Average(Color32 a, Color32 b, Color32 c, Color32 d) {
  // Four bytes and the rounding sum to 1022 at most, which stays below the next channel 16 bits
  // up. Bits that the shift brings down from there are masked off. Bytes 1, 0, 0, 1 give (2 + 2)
  // >> 2 = 1.
  constexpr uint32_t EVERY_OTHER = 0x00ff00ff;
  constexpr uint32_t ROUNDING = 0x00020002;
  const auto mean = [&](int shift) {
    const auto pair = [&](Color32 pixel) { return std::bit_cast<uint32_t>(pixel) >> shift & EVERY_OTHER; };
    return ((pair(a) + pair(b) + pair(c) + pair(d) + ROUNDING) >> 2 & EVERY_OTHER) << shift;
  };
  return std::bit_cast<Color32>(mean(0) | mean(8));
}

// The two rows or columns that make up a halved one. An odd one out is dropped in the middle, where that shifts least.
std::pair<int, int> SourcesOf(int index, int whole) {
  // Of 5 rows, index 0 takes 0 and 1, index 1 takes 3 and 4, and row 2 is dropped. A side of 1
  // gives the same row twice.
  const int first = 2 * index + (whole % 2 == 1 && whole > 1 && index >= whole / 4);
  return {first, std::min(first + 1, whole - 1)};
}

Bitmap Halved(const Bitmap& whole) {
  Bitmap half(std::max(whole.Width() / 2, 1), std::max(whole.Height() / 2, 1));
  Color32* out = half.Pixels().data();
  for (int y = 0; y < half.Height(); ++y) {
    const auto [lowRow, highRow] = SourcesOf(y, whole.Height());
    const Color32* low = &whole.Pixels()[static_cast<size_t>(lowRow) * whole.Width()];
    const Color32* high = &whole.Pixels()[static_cast<size_t>(highRow) * whole.Width()];
    for (int x = 0; x < half.Width(); ++x) {
      const auto [left, right] = SourcesOf(x, whole.Width());
      *out++ = Average(low[left], low[right], high[left], high[right]);
    }
  }
  return half;
}

}  // namespace

Bitmap DecodePage(const std::filesystem::path& path, Vec2i size) {
  std::error_code error;
  const auto length = std::filesystem::file_size(path, error);
  if (error) return {};
  std::vector<uint8_t> bytes(length);
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));

  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(bytes.data(), length, &config.input) != VP8_STATUS_OK)
    return {};
  // The bitmap below is sized by the caller's figures, so the picture must match them before it is
  // decoded into it.
  if (Vec2i(config.input.width, config.input.height) != size) return {};
  Bitmap page(size.x, size.y);
  config.options.flip = true;
  config.output.colorspace = MODE_RGBA;
  // Decodes straight into the bitmap's pixels, so the decoder allocates no output that would need
  // freeing.
  config.output.is_external_memory = true;
  config.output.u.RGBA = {reinterpret_cast<uint8_t*>(page.Pixels().data()), size.x * static_cast<int>(sizeof(Color32)),
                          page.Pixels().size_bytes()};
  if (WebPDecode(bytes.data(), length, &config) != VP8_STATUS_OK) return {};
  return page;
}

std::vector<Bitmap> WithSmallerCopies(Bitmap whole, int count) {
  std::vector<Bitmap> levels;
  levels.push_back(std::move(whole));
  while (std::ssize(levels) < count && levels.back().Pixels().size() > 1) levels.push_back(Halved(levels.back()));
  return levels;
}
