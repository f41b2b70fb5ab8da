/*
 * Holds the pixel work done in main memory: PNG reading and writing, sampling, scaling, copying
 * and the conversion to and from premultiplied alpha. Rows run from the bottom up, so both PNG
 * directions pass libpng a negative stride. Scaled works on colours weighted by their alpha and
 * divides that out again at the end. Cropped is a Paste into a new bitmap, which does the clipping
 * for both.
 */
#include "engine/render/textures/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr png_uint_32 LARGEST_SIDE = 8192;
constexpr int CHANNELS = 4;

static_assert(sizeof(Color32) == CHANNELS);

Vec4 ToVector(Color32 color) { return Vec4(color.r, color.g, color.b, color.a); }

// A negative stride tells libpng that the rows run from the bottom up.
png_int_32 BottomUpStride(int width) { return -width * CHANNELS; }

struct Tap {
  int index;
  float weight;
};

// For each new pixel along one axis, the old pixels under a tent as wide as the larger of the two kinds of pixel.
std::vector<std::vector<Tap>> TentTaps(int oldCount, int newCount) {
  const float step = static_cast<float>(oldCount) / static_cast<float>(newCount);
  const float radius = std::max(step, 1.0f);
  std::vector<std::vector<Tap>> taps(newCount);
  for (int i = 0; i < newCount; ++i) {
    // Where the new pixel's middle falls, counted in old pixels. From 4 to 2 pixels, step and
    // radius are 2 and the first centre is 0.5; old pixels 0, 1 and 2 weigh 0.75, 0.75 and 0.25.
    const float centre = (static_cast<float>(i) + 0.5f) * step - 0.5f;
    const int last = std::min(static_cast<int>(centre + radius), oldCount - 1);
    float total = 0;
    for (int j = std::max(static_cast<int>(std::ceil(centre - radius)), 0); j <= last; ++j) {
      taps[i].push_back({j, 1 - std::abs(static_cast<float>(j) - centre) / radius});
      total += taps[i].back().weight;
    }
    // Taps past an edge are left out, so the rest are brought to a total of 1; otherwise edges
    // would darken and fade.
    for (Tap& tap : taps[i]) tap.weight /= total;
  }
  return taps;
}

Vec4 Weighted(Color32 color) { return Vec4(Vec3(ToVector(color)), 1) * static_cast<float>(color.a); }

// Undoes Weighted after the mixing. Opaque red and a clear pixel in equal parts sum to an alpha of
// 127.5 and a red of 255 times that, which gives red 255 at alpha 128, not a darker red.
Color32 Unweighted(Vec4 sum) {
  const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
  if (sum.a <= 0) return {0, 0, 0, 0};
  return {byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a), byte(sum.a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument(fmt::format("No bitmap is {}x{}", width, height));
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

size_t Bitmap::IndexOf(int x, int y) const {
  if (!Contains(x, y)) throw std::out_of_range(fmt::format("({}, {}) is outside {}x{} pixels", x, y, width, height));
  return static_cast<size_t>(y) * width + x;
}

std::optional<Bitmap> Bitmap::FromPng(std::span<const uint8_t> bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Refused before any pixels are allocated. The image has to be freed here because the finishing
  // call, which does so itself, is never reached.
  if (png.width > LARGEST_SIDE || png.height > LARGEST_SIDE) {
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), BottomUpStride(bitmap.width), nullptr)) {
    return std::nullopt;
  }
  return bitmap;
}

std::vector<uint8_t> Bitmap::ToPng() const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound to allocate by; writing puts the true length into `size`, and the buffer is cut
  // to it afterwards.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), BottomUpStride(width), nullptr)) {
    throw std::runtime_error(fmt::format("Cannot make a PNG of {}x{} pixels: {}", width, height, png.message));
  }
  bytes.resize(size);
  return bytes;
}

Color Bitmap::Sample(Vec2 uv) const {
  // In a width of 4, 0.6 falls on 2.4 and mixes pixels 2 and 3 with a share of 0.4. A coordinate
  // of 1 is held at 3, where `high` is also 3, so no read leaves the bitmap.
  const Vec2 place = glm::clamp(uv * Vec2(width, height), Vec2(0), Vec2(width - 1, height - 1));
  const Vec2i low(place);
  const Vec2i high = glm::min(low + 1, Vec2i(width - 1, height - 1));
  const Vec2 share = place - Vec2(low);
  const auto row = [&](int y) { return glm::mix(ToVector(At(low.x, y)), ToVector(At(high.x, y)), share.x); };
  const Vec4 mixed = glm::mix(row(low.y), row(high.y), share.y) / 255.0f;
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Bitmap Bitmap::Scaled(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  Bitmap result(newWidth, newHeight);
  // An empty source leaves the result clear, and an empty result would make TentTaps divide by
  // zero.
  if (Empty() || result.Empty()) return result;
  const auto columns = TentTaps(width, newWidth);
  std::vector<Vec4> row(width);
  Color32* out = result.pixels.data();
  // Each new row first blends old rows at the old width into `row`, then blends that across, so
  // the cost grows with the sum of the two tap counts, not their product.
  for (const std::vector<Tap>& rows : TentTaps(height, newHeight)) {
    std::fill(row.begin(), row.end(), Vec4(0));
    for (const Tap& tap : rows) {
      const Color32* source = &pixels[IndexOf(0, tap.index)];
      for (int x = 0; x < width; ++x) row[x] += Weighted(source[x]) * tap.weight;
    }
    for (const std::vector<Tap>& taps : columns) {
      Vec4 sum(0);
      for (const Tap& tap : taps) sum += row[tap.index] * tap.weight;
      *out++ = Unweighted(sum);
    }
  }
  return result;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const int left = std::max(x, 0);
  // Ten columns pasted at -3 into a width of 5 give `left` 0 and `count` 5: source columns 3 to 7
  // are copied.
  const int count = std::min(x + source.width, width) - left;
  if (count <= 0) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    std::copy_n(&source.pixels[source.IndexOf(left - x, row - y)], count, &At(left, row));
  }
}

Bitmap Bitmap::Cropped(int x, int y, int newWidth, int newHeight) const {
  Bitmap result(newWidth, newHeight);
  result.Paste(*this, -x, -y);
  return result;
}

void Premultiply(std::span<Color32> pixels) {
  for (Color32& pixel : pixels) {
    // Adding 127 rounds to the nearest: 255 at alpha 128 gives 32767 / 255 = 128.
    const auto scale = [&](uint8_t value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
    pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
  }
}

void Unpremultiply(std::span<Color32> pixels) {
  for (Color32& pixel : pixels) {
    // Opaque pixels are unchanged by the division, and clear ones would divide by zero.
    if (pixel.a == 0 || pixel.a == 255) continue;
    const auto scale = [&](uint8_t value) {
      // A channel above its alpha would not fit a byte: 200 at alpha 100 comes to 510 and is held
      // at 255.
      return static_cast<uint8_t>(std::min((value * 255 + pixel.a / 2) / pixel.a, 255));
    };
    pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
  }
}
