/*
 * Turns a drawing into pixels with librsvg and cairo, and pixels into WebP bytes. Rasterize
 * settles the area to show, taking the drawing's own rect or measuring one, renders it, and then
 * either keeps the result whole or cuts away its clear margins. Measuring and rendering each load
 * the markup anew inside a different <svg> root, because the root's attributes decide how the
 * sheet's units map to pixels. Whatever is done to the pixels, the area is carried along in the
 * sheet's units so that both go on describing the same place.
 */
#include "bake/art/Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/documents/Node.h"

namespace Art {

namespace {

// Room for blurs, which the measured bounds leave out.
constexpr float BLUR_MARGIN = 48;
// In the sheet's units, as is BLUR_MARGIN, so both grow with the scale.
constexpr float MARGIN = 2;
constexpr uint32_t OPAQUE = 0xff000000;
// Of 9. Against 1, 6 makes the pages a sixth smaller in two or three times as long; 9 a quarter, in fourteen times.
constexpr int WEBP_EFFORT = 6;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Handle Load(const Drawing& drawing, const std::string& rootAttributes) {
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", rootAttributes, drawing.markup);
  g_autoptr(GError) error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) drawing.source->Fail(error->message);
  return {handle, g_object_unref};
}

// A generous area on the pixel grid around all that the drawing shows.
Area Measure(const Drawing& drawing, float scale) {
  // At 1x1 without a viewBox, one unit of the markup is one unit of the result, so the ink comes
  // back in the sheet's units. The visible overflow keeps the drawing from being clipped to that
  // tiny root.
  const Handle handle = Load(drawing, R"(width="1" height="1" overflow="visible")");
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, nullptr);
  const float margin = drawing.markup.find("<filter") == std::string::npos ? MARGIN : BLUR_MARGIN;
  // Edges snap outwards to whole pixels, so that Render has no fraction to round away. With ink
  // from 0.3, a margin of 2 and a scale of 2, -1.7 becomes -3.4 pixels, then -4, which is -2 in
  // the sheet.
  const float left = std::floor((float(ink.x) - margin) * scale) / scale;
  const float top = std::floor((float(ink.y) - margin) * scale) / scale;
  return {left, top, std::ceil((float(ink.x + ink.width) + margin - left) * scale) / scale,
          std::ceil((float(ink.y + ink.height) + margin - top) * scale) / scale};
}

// The size is rounded to whole pixels, at least one each way, and the area is stretched to fill it
// exactly. A rect 10.3 wide at scale 2 gives 21 pixels, not 20.6, hence
// preserveAspectRatio="none".
Bitmap Render(const Drawing& drawing, const Area& area, float scale) {
  const float width = std::max(1.f, std::round(area.width * scale));
  const float height = std::max(1.f, std::round(area.height * scale));
  if (std::max(width, height) > Raster::MAX_SIZE) {
    drawing.source->Fail(fmt::format("'{}' would be {}x{} pixels, over {}: cut it up or lower its data-scale",
                                     drawing.name, width, height, Raster::MAX_SIZE));
  }
  Bitmap bitmap{int(width), int(height)};
  const Handle handle = Load(drawing, fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")", area.left,
                                                  area.top, area.width, area.height));
  // Cairo draws straight into the bitmap's memory, which must neither move nor go away before the
  // surface is destroyed. ARGB32 is premultiplied with alpha in the top byte, just as Bitmap
  // stores it.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * int(sizeof(uint32_t)));
  cairo_t* canvas = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, width, height};
  g_autoptr(GError) error = nullptr;
  rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
  // Both are released before the error is looked at, since Fail leaves the function.
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  if (error) drawing.source->Fail(error->message);
  return bitmap;
}

// `margin` clear pixels stay on each side, so that filtering softens a turned picture's edge.
Raster Trimmed(const Raster& whole, int margin) {
  // Needs at least one pixel that is not clear, or the bounds would stay inside out and give a
  // negative size. Rasterize makes sure of that first.
  const Bitmap& from = whole.bitmap;
  int left = from.width, top = from.height, right = 0, bottom = 0;
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      if (from.At(x, y) == 0) continue;
      // The margin is clamped to the bitmap, so it keeps existing pixels but adds none. With ink
      // in columns 10 to 19 of 100 and a margin of 1, left is 9 and right is 21, which makes 12
      // columns.
      left = std::min(left, std::max(x - margin, 0));
      top = std::min(top, std::max(y - margin, 0));
      right = std::max(right, std::min(x + 1 + margin, from.width));
      bottom = std::max(bottom, std::min(y + 1 + margin, from.height));
    }
  }
  Bitmap bitmap(right - left, bottom - top);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) bitmap.At(x - left, y - top) = from.At(x, y);
  }
  // Sheet units to a pixel, taken from the real sizes instead of the scale, because Render may
  // have rounded them.
  const float across = whole.ink.width / float(from.width);
  const float down = whole.ink.height / float(from.height);
  const Area ink{whole.ink.left + float(left) * across, whole.ink.top + float(top) * down, float(bitmap.width) * across,
                 float(bitmap.height) * down};
  return {std::move(bitmap), ink};
}

}  // namespace

Raster Rasterize(const Drawing& drawing, float scale) {
  const Area area = drawing.rect ? *drawing.rect : Measure(drawing, scale);
  Raster raster{Render(drawing, area, scale), area};
  std::vector<uint32_t>& pixels = raster.bitmap.pixels;
  // Must come before the opaque step, after which no pixel is zero any more.
  if (std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel == 0; })) {
    drawing.source->Fail(fmt::format("the picture '{}' shows nothing", drawing.name));
  }
  if (drawing.opaque) {
    // As the colours are premultiplied, raising alpha alone has the effect of laying the picture
    // on black.
    for (uint32_t& pixel : pixels) pixel |= OPAQUE;
  }
  // Edges are kept only where a rect set them. A measured area includes the spare margin from
  // Measure, so it is trimmed even for these pictures, and a sliced one then keeps no clear pixel
  // around it.
  const bool keepsEdges = drawing.opaque || drawing.alone || !drawing.border.empty();
  if (keepsEdges && drawing.rect) return raster;
  return Trimmed(raster, drawing.border.empty() ? 1 : 0);
}

std::string Bitmap::ToWebP() const {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, WEBP_EFFORT) || !WebPPictureInit(&picture)) {
    throw BadContent("the WebP library does not match its headers");
  }
  // Without this the encoder may change the colour of fully clear pixels to pack them better.
  config.exact = 1;
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  picture.argb = const_cast<uint32_t*>(pixels.data());  // with `exact` the encoder only reads them
  picture.argb_stride = width;
  std::string bytes;
  picture.custom_ptr = &bytes;
  // The encoder hands over its output in pieces, and returning 1 tells it to go on.
  picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) throw BadContent(fmt::format("WebP error {}", int(picture.error_code)));
  return bytes;
}

}  // namespace Art
