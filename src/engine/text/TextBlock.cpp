/*
 * Sets tagged text in a box: measures it, shrinks it where allowed, and draws it as glyphs and
 * pictures. The text is parsed once into layout items in ems, so another size only needs the lines
 * broken again. The lines belong to the last width tried, and `fittedBox` names the box they are
 * right for; Measure, SetText and SetFontSize clear it. DrawText gets the lines and `fittedSize`
 * ready through CoveredRect before DrawLines uses them.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/sprites/SpriteGeometry.h"

namespace {

constexpr float BOLD_THICKENING = 0.022f;
constexpr float PICTURE_HEIGHT = 1.1f;
constexpr int FITTING_STEPS = 10;
constexpr char32_t NO_BREAK_SPACE = 0xA0;

// A no-break space is only drawn as a blank; its item keeps its own code, so BreakLines does not
// break there. Control characters such as line feeds are blanks too.
char32_t ShownCode(const StyledCharacter& character) {
  return character.code == NO_BREAK_SPACE || character.code < ' ' ? ' ' : character.code;
}

}  // namespace

void TextBlock::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  charactersRead = false;
  fittedBox.reset();
}

void TextBlock::SetFontSize(float value) {
  fontSize = value;
  fittedBox.reset();
}

void TextBlock::LoadFont() {
  if (!font) font = Font::Default();
}

void TextBlock::ReadCharacters() {
  if (std::exchange(charactersRead, true)) return;
  LoadFont();
  layout.items.clear();
  for (const StyledCharacter& character : ParseRichText(text)) {
    float width = 0;
    // A sprite index beyond the list keeps width 0, which DrawItem takes as nothing to draw.
    if (character.sprite < 0) {
      width = font->Advance(ShownCode(character));
    } else if (size_t(character.sprite) < sprites.size()) {
      const Vec2 size = sprites[character.sprite]->PixelSize();
      // A picture of 64 by 32 pixels becomes 1.1 * 64 / 32 = 2.2 ems wide.
      width = PICTURE_HEIGHT * size.x / size.y;
    }
    // Bold widens the advance but not the width, so DrawItem's pen lands 0.022 ems further in and
    // the fattened glyph stays centred.
    const float natural = width + (character.bold ? 2 * BOLD_THICKENING : 0);
    layout.items.push_back({character, width, character.fixedAdvance > 0 ? character.fixedAdvance : natural});
  }
}

Vec2 TextBlock::Measure(float maxWidth) {
  ReadCharacters();
  // The lines are about to be broken for another width than the box's, so the next FittedFontSize
  // must break them again.
  fittedBox.reset();
  layout.BreakLines(wrap ? maxWidth / fontSize : Math::INFINITE);
  return SizeInEms() * fontSize;
}

bool TextBlock::FitsAt(float size, Vec2 box) {
  // A smaller size makes the box wider in ems: a box 10 wide holds 5 ems at size 2 and 10 ems at
  // size 1.
  layout.BreakLines(wrap ? box.x / size : Math::INFINITE);
  return !layout.splitsWord && glm::all(glm::lessThanEqual(SizeInEms() * size, box));
}

float TextBlock::FittedFontSize(Vec2 box) {
  if (fittedBox == box) return fittedSize;
  ReadCharacters();
  fittedBox = box;
  fittedSize = fontSize;
  // FitsAt comes first because it also breaks the lines, which is needed even when the text may
  // not shrink.
  if (FitsAt(fontSize, box) || minSize <= 0 || minSize >= fontSize) return fittedSize;
  float tooLarge = fontSize;
  fittedSize = minSize;
  // Halves the gap between a size known not to fit and the best one so far. Ten steps from 0.2 and
  // 1 leave 0.8 / 1024, under 0.001. `minSize` itself is not tested, so a text too large even for
  // that ends there and spills over.
  for (int step = 0; step < FITTING_STEPS; ++step) {
    const float middle = (fittedSize + tooLarge) / 2;
    (FitsAt(middle, box) ? fittedSize : tooLarge) = middle;
  }
  // The last step may have tried a size that did not fit, so the lines are broken once more for
  // the chosen one.
  FitsAt(fittedSize, box);
  return fittedSize;
}

Rect TextBlock::CoveredRect(const Rect& box) {
  const float size = FittedFontSize(box.Size());
  const Vec2 covered = SizeInEms() * size;
  // With a fraction of 0.5, text 4 wide in a box 10 wide starts 3 in. Text larger than the box
  // gets a negative offset and spills out on both sides.
  const Vec2 corner = box.Min() + (box.Size() - covered) * FractionOf(align);
  return Rect::FromMinMax(corner, corner + covered);
}

void TextBlock::DrawText(DrawList& list, const Mat4& toWorld, const Rect& box, Color color, Color tint) {
  // This sets `fittedSize` and the lines, so it must come before both are used below.
  const Rect covered = CoveredRect(box);
  Mat4 emsToWorld = toWorld;
  emsToWorld[3] = toWorld * Vec4(covered.x, covered.Max().y, 0, 1);
  emsToWorld[0] *= fittedSize;
  emsToWorld[1] *= fittedSize;
  // The letters' opacity moves into the tint, so that outlines, pictures and letters coloured by
  // tags fade along with the rest.
  tint.a *= color.a;
  // The outlines of the whole text go into the list before its letters, so that none follows a
  // neighbouring letter.
  if (outline > 0) DrawLines(list, {emsToWorld, outlineColor, tint, true});
  DrawLines(list, {emsToWorld, color.WithAlpha(1), tint, false});
}

// Capitals and digits are centred in their line, so that a number sits in the middle of its badge.
void TextBlock::DrawLines(DrawList& list, const Brush& brush) {
  const float width = layout.Width();
  // With a line height of 1.25 and capitals of 0.7, the first base line is at -0.975. The capitals
  // then reach up to -0.275, with 0.275 free above and below them.
  Vec2 pen(0, -(lineHeight + font->CapitalHeight()) / 2);
  for (const TextLayout::Line& line : layout.lines) {
    pen.x = (width - line.width) * FractionOf(align).x;
    for (const TextLayout::Item& item : layout.ItemsOf(line)) {
      DrawItem(list, brush, item, pen + Vec2((item.advance - item.width) / 2, 0));
      pen.x += item.advance;
    }
    pen.y -= lineHeight;
  }
}

void TextBlock::DrawItem(DrawList& list, const Brush& brush, const TextLayout::Item& item, Vec2 pen) {
  const StyledCharacter& character = item.character;
  if (character.sprite >= 0) {
    // Width 0 also marks an index beyond `sprites`, so this return guards the lookup below.
    if (brush.isOutline || item.width == 0) return;
    // Centred on the capitals: at a capital height of 0.7 the picture runs from -0.2 to 0.9.
    const Rect place{pen.x, pen.y + (font->CapitalHeight() - PICTURE_HEIGHT) / 2, item.width, PICTURE_HEIGHT};
    AddSprite(list, *sprites[character.sprite], brush.emsToWorld, {.rect = place, .color = brush.tint});
    return;
  }
  const Font::Glyph& glyph = font->GlyphOf(ShownCode(character));
  if (!glyph.surface.texture) return;
  const float thickening = (character.bold ? BOLD_THICKENING : 0) + (brush.isOutline ? outline : 0);
  const Color color = brush.isOutline ? brush.color : character.color.value_or(brush.color);
  list.AddQuad(glyph.surface, brush.emsToWorld, Rect::FromMinMax(pen + glyph.rect.Min(), pen + glyph.rect.Max()),
               Font::Thickened(glyph.uv, thickening), Color32(color * brush.tint));
}
