/*
 * Draws characters from distance fields that are packed into texture pages as they are first asked
 * for. OnLoaded reads the face, the glyphs made ahead, if a file names them, and builds the one
 * material that all pages share. GlyphOf then serves from its cache or has MakeGlyph find or
 * render the picture, which FindRoom gives a place. Thickened and the shader belong together: one
 * adds steps to u, the other takes them off.
 */
#include "engine/text/Font.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/text/FontFace.h"

REGISTER(Font)

namespace {

constexpr const char* DEFAULT_FONT = "fonts/main";
constexpr int PAGE_SIDE = 512;
// Bilinear filtering reads neighbouring texels, so glyphs must not touch. The gap at the right
// border also keeps u below 1, where the thickening steps begin.
constexpr int GAP = 1;

// A glyph's thickening travels in the whole part of its u, so that faces and outlines of any width share a draw call.
constexpr float STEPS_PER_PIXEL = 4;
// The field tells no distances beyond its spread, so thickening stops two pixels short of it.
constexpr float MOST_STEPS = (FontFace::SPREAD_PIXELS - 2) * STEPS_PER_PIXEL;

// A format string, hence the doubled braces. A u of 8.3 reads the page at 0.3 and, at 4 steps a
// pixel, moves the edge out by 2 field pixels. Dividing the depth by the texels per screen pixel
// keeps the soft edge about one screen pixel wide at any size.
constexpr const char* SHADER = R"(
vec4 Shade() {{
  float steps = floor(uv.x);
  vec2 at = vec2(uv.x - steps, uv.y);
  float depth = (texture(_MainTex, at).a - 0.5) * 2.0 * float({spread}) + steps / float({steps});
  // Not of `at`, which jumps where a neighbouring pixel lies beyond the edge of the page.
  float texelsPerPixel = 0.5 * (length(dFdx(uv)) + length(dFdy(uv))) * float({side});
  return tint * clamp(0.5 + depth / max(texelsPerPixel, 0.001), 0.0, 1.0);
}}
)";

Bitmap AsWhiteBitmap(const GreyImage& field) {
  Bitmap bitmap(field.width, field.height);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      // The field has its top row first; the bitmap is filled from the bottom up. The shape goes
      // into alpha, the only channel the shader reads.
      bitmap.At(x, field.height - 1 - y) = {255, 255, 255, field.pixels[size_t(y) * field.width + x]};
    }
  }
  return bitmap;
}

}  // namespace

Asset<Font> Font::Default() { return Resources::Load<Font>(DEFAULT_FONT); }

void Font::OnLoaded() {
  try {
    face = std::make_shared<FontFace>(Content::Instance().ReadDataFile(file));
  } catch (const std::runtime_error& failure) {
    throw BadContent(fmt::format("{}: {}", file, failure.what()));
  }
  if (!glyphFile.empty()) {
    try {
      ready = ReadyGlyphs(Content::Instance().ReadDataFile(glyphFile));
    } catch (const std::runtime_error& failure) {
      throw BadContent(fmt::format("{}: {}", glyphFile, failure.what()));
    }
  }
  material =
      Material::Create(Shader::Create(fmt::format(SHADER, fmt::arg("spread", FontFace::SPREAD_PIXELS),
                                                  fmt::arg("steps", STEPS_PER_PIXEL), fmt::arg("side", PAGE_SIDE))));
}

float Font::CapitalHeight() const { return face->CapitalHeight(); }

float Font::Advance(char32_t character) const { return face->Advance(character); }

const Font::Glyph& Font::GlyphOf(char32_t character) {
  const auto known = glyphs.find(character);
  // The right side of the assignment runs first, so a failing MakeGlyph leaves no empty glyph in
  // the cache.
  return known != glyphs.end() ? known->second : glyphs[character] = MakeGlyph(character);
}

Rect Font::Thickened(const Rect& uv, float ems) {
  // Must be a whole number, or the fraction would shift the place on the page: 1.6 pixels make
  // 6.4, so 6 steps. Negative widths give 0.
  const float steps = Math::Clamp(std::round(ems * FontFace::PIXELS_PER_EM * STEPS_PER_PIXEL), 0, MOST_STEPS);
  return {uv.x + steps, uv.y, uv.width, uv.height};
}

Font::Glyph Font::MakeGlyph(char32_t character) {
  const std::optional<FontFace::Picture> madeAhead = ready.Find(character);
  const FontFace::Picture picture = madeAhead ? *madeAhead : face->Render(character);
  // A character without ink is cached as an empty glyph and takes no room.
  if (picture.field.pixels.empty()) return {};
  const Vec2i pixels(picture.field.width, picture.field.height);
  // Comes before pages.back() is used, since it may add the page.
  const Vec2i place = FindRoom(pixels);
  pages.back()->Paste(AsWhiteBitmap(picture.field), place.x, place.y);
  const Vec2 size = Vec2(pixels) / float(FontFace::PIXELS_PER_EM);
  return {.surface = {.texture = pages.back().Get(), .material = material.Get()},
          .rect = {picture.topLeft.x, picture.topLeft.y - size.y, size.x, size.y},
          .uv = Rect::FromMinMax(Vec2(place) / float(PAGE_SIDE), Vec2(place + pixels) / float(PAGE_SIDE))};
}

Vec2i Font::FindRoom(Vec2i size) {
  // Starts a new shelf below the tallest glyph of this one: at y 1 with height 40, the next begins
  // at 42. A picture must fit in 510 by 510 pixels, a page less its gaps.
  if (nextPlace.x + size.x + GAP > PAGE_SIDE) nextPlace = {GAP, nextPlace.y + std::exchange(shelfHeight, 0) + GAP};
  // Only the last page is filled; room left on earlier ones is not used again.
  if (pages.empty() || nextPlace.y + size.y + GAP > PAGE_SIDE) {
    pages.push_back(Texture::Create(PAGE_SIDE, PAGE_SIDE));
    pages.back()->SetFilter(FilterMode::Bilinear);
    nextPlace = Vec2i(GAP);
    shelfHeight = 0;
  }
  shelfHeight = std::max(shelfHeight, size.y);
  return std::exchange(nextPlace, nextPlace + Vec2i(size.x + GAP, 0));
}
