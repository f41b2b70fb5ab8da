#pragma once

#include <string>

#include "engine/text/Alignment.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

// What Text and WorldText share: the words and how they are set in a box. A Ref<TextBlock> takes either.
class TextBlock {
 public:
  // May hold the tags that ParseRichText knows.
  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  // The height of an em, in the owner's units.
  float FontSize() const { return fontSize; }
  void SetFontSize(float value);
  void SetAlignment(Alignment value) { align = value; }
  void SetOutlineColor(Color value) { outlineColor = value; }

  // The room that it takes at its full size, when it may be this wide.
  Vec2 Measure(float maxWidth = Math::INFINITE);
  // The size that it is drawn at in such a box: less than FontSize where it shrinks to fit.
  float FittedFontSize(Vec2 box);

 protected:
  explicit TextBlock(float fontSize) : fontSize(fontSize) {}
  ~TextBlock() = default;

  // The colour is the letters' own, which tags replace; the tint multiplies everything.
  void DrawText(DrawList& list, const Mat4& toWorld, const Rect& box, Color color, Color tint);
  // Where the lines lie, which may be outside the box.
  Rect CoveredRect(const Rect& box);
  void LoadFont();

  std::string text;
  float fontSize;
  float minSize = 0;  // above 0, the text shrinks as far as this to stay inside its box
  Alignment align = Alignment::Center;
  bool wrap = false;
  float lineHeight = 1.25f;  // in ems
  float outline = 0;         // in ems, up to 0.18
  Color outlineColor;
  std::vector<Asset<Sprite>> sprites;  // for <sprite=N>
  OptionalAsset<Font> font;

 private:
  struct Brush {
    const Mat4& emsToWorld;
    Color color;
    Color tint;
    bool isOutline;
  };

  void ReadCharacters();
  bool FitsAt(float size, Vec2 box);
  Vec2 SizeInEms() const { return {layout.Width(), float(layout.lines.size()) * lineHeight}; }
  void DrawLines(DrawList& list, const Brush& brush);
  void DrawItem(DrawList& list, const Brush& brush, const TextLayout::Item& item, Vec2 pen);

  TextLayout layout;
  bool charactersRead = false;
  std::optional<Vec2> fittedBox;  // what the lines are broken for
  float fittedSize = 0;
};
