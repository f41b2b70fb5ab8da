#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

// Text among the sprites, measured in world units. Without a `size` it is aligned on the object's own position.
class WorldText : public Renderer, public TextBlock, public Tintable {
 public:
  WorldText() : TextBlock(0.5f) {}

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;
  void OnLoaded() override;

 private:
  Rect Box() const { return Rect::Around(Vec2(0), size); }

  Color color;
  Vec2 size{0};
  DESIGNER_FIELDS(WorldText, Renderer, text, fontSize, color, size, minSize, align, wrap, lineHeight, outline,
                  outlineColor, sprites, font)
};
