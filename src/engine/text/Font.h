#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/frame/DrawList.h"
#include "engine/text/ReadyGlyphs.h"

class FontFace;

// A typeface. Its glyphs are distance fields, so one set stays sharp at every size. They go onto its pages as they
// are first drawn: those the bake made ahead are only pasted, any other is made then. Lengths are in ems, y up from
// the base line.
class Font : public Resource {
 public:
  struct Glyph {
    Surface surface;  // no texture for a blank
    Rect rect;        // from the pen
    Rect uv;
  };

  static Asset<Font> Default();

  float CapitalHeight() const;
  float Advance(char32_t character) const;
  const Glyph& GlyphOf(char32_t character);
  // The texture coordinates that draw the glyph fatter by this much on every side.
  static Rect Thickened(const Rect& uv, float ems);

  void OnLoaded() override;

 private:
  Glyph MakeGlyph(char32_t character);
  Vec2i FindRoom(Vec2i size);

  std::string file;
  std::string glyphFile;  // the bake's ready glyphs, if any
  std::shared_ptr<FontFace> face;
  ReadyGlyphs ready;
  std::unordered_map<char32_t, Glyph> glyphs;
  Asset<Material> material;
  std::vector<Asset<Texture>> pages;
  Vec2i nextPlace{0};  // glyphs fill the last page in shelves
  int shelfHeight = 0;
  DESIGNER_FIELDS(Font, Resource, file, glyphFile)
};
