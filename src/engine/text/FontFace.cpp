/*
 * Opens a scalable font held in memory, gives its lengths in ems, and turns a character into a
 * distance field. Advance reads unscaled font units, while Render draws the glyph at three times
 * the field's resolution, pads it and hands it to MakeDistanceField. Both load into the face's
 * single glyph slot, so each call overwrites what the last one left there, and calls on one face
 * must not overlap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int OVERSAMPLING = 3;
constexpr int FINE_PIXELS_PER_EM = FontFace::PIXELS_PER_EM * OVERSAMPLING;
constexpr int MARGIN = FontFace::SPREAD_PIXELS * OVERSAMPLING;

// Adds the margin on both sides and rounds up to a multiple of OVERSAMPLING, so that the field's
// side comes out whole: 100 gives 100 + 84 = 184, then 186, which is 62 field pixels.
int PaddedSide(unsigned side) { return (int(side) + 2 * MARGIN + OVERSAMPLING - 1) / OVERSAMPLING * OVERSAMPLING; }

}  // namespace

struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  // Closing the library also frees the faces opened from it, so the face needs no call of its own.
  ~Handles() { FT_Done_FreeType(library); }

  float Ems(FT_Pos fontUnits) const { return float(fontUnits) / float(face->units_per_EM); }
};

FontFace::FontFace(std::string fileBytes) : bytes(std::move(fileBytes)), handles(std::make_unique<Handles>()) {
  const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
  // FreeType returns 0 for success, and the chain stops at the first failure, so no call sees a
  // handle that was not made.
  if (FT_Init_FreeType(&handles->library) ||
      FT_New_Memory_Face(handles->library, data, FT_Long(bytes.size()), 0, &handles->face) ||
      !FT_IS_SCALABLE(handles->face) || FT_Set_Pixel_Sizes(handles->face, 0, FINE_PIXELS_PER_EM) ||
      FT_Load_Char(handles->face, 'H', FT_LOAD_NO_SCALE)) {
    throw std::runtime_error("not a scalable font");
  }
  capitalHeight = handles->Ems(handles->face->glyph->metrics.horiBearingY);
}

FontFace::~FontFace() = default;

float FontFace::Advance(char32_t character) const {
  // A character that the font lacks is no failure: FreeType loads the font's missing glyph for it,
  // and its advance is returned.
  if (FT_Load_Char(handles->face, character, FT_LOAD_NO_SCALE)) return 0;
  return handles->Ems(handles->face->glyph->metrics.horiAdvance);
}

FontFace::Picture FontFace::Render(char32_t character) const {
  if (FT_Load_Char(handles->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return {};
  const FT_GlyphSlot glyph = handles->face->glyph;
  const FT_Bitmap& bitmap = glyph->bitmap;
  if (bitmap.width == 0 || bitmap.rows == 0) return {};

  GreyImage coverage{PaddedSide(bitmap.width), PaddedSide(bitmap.rows), {}};
  coverage.pixels.resize(size_t(coverage.width) * coverage.height);
  for (int y = 0; y < int(bitmap.rows); ++y) {
    // Source rows are stepped by pitch, because FreeType may pad them beyond the width.
    std::copy_n(bitmap.buffer + ptrdiff_t(y) * bitmap.pitch, bitmap.width,
                &coverage.pixels[size_t(y + MARGIN) * coverage.width + MARGIN]);
  }
  // The margin moves the corner out and up: a bitmap at left 6 and top 140 starts at (6 - 42) /
  // 192 = -0.1875 and (140 + 42) / 192 = 0.948 ems.
  return {MakeDistanceField(coverage, OVERSAMPLING, SPREAD_PIXELS),
          Vec2(glyph->bitmap_left - MARGIN, glyph->bitmap_top + MARGIN) / float(FINE_PIXELS_PER_EM)};
}
