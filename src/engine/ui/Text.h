#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Fit.h"

// Text in a rectangle of a canvas. Unlike an image it lets fingers through, unless content says otherwise.
class Text : public Graphic, public TextBlock, public SelfSizing {
 public:
  Text() : TextBlock(64) { raycastTarget = false; }

  float PreferredWidth() { return Measure().x; }
  // At its present width.
  float PreferredHeight() { return Measure(Rectangle().Width()).y; }

  Vec2 NativeSize() override { return Measure(); }
  void Draw(DrawList& list, Color tint) override;
  void UpdateSize() override;
  void OnLoaded() override;
  void OnLateUpdate() override { UpdateSize(); }

 private:
  Fit fit = Fit::None;
  DESIGNER_FIELDS(Text, Graphic, text, fontSize, minSize, align, wrap, fit, lineHeight, outline, outlineColor, sprites,
                  font)
};
