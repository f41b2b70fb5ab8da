#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/sprites/SpriteGeometry.h"

// Shows a sprite with its pivot at the object.
class SpriteRenderer : public Renderer, public Tintable {
 public:
  const Asset<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Asset<Sprite> value);
  Color GetColor() const final { return color.WithAlpha(color.a * alpha); }
  void SetColor(Color value) final;
  bool FlipX() const { return flipX; }
  void SetFlipX(bool value);
  bool FlipY() const { return flipY; }
  void SetFlipY(bool value);
  SpriteDrawMode DrawMode() const { return mode; }
  void SetDrawMode(SpriteDrawMode value) { mode = value; }
  // In local units. The sprite's own until one is set.
  Vec2 Size() const;
  void SetSize(Vec2 value);
  // What the untrimmed picture covers, in local units, flips included.
  Rect LocalRect() const;

  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;
  // The picture, its size and its flips change only through the calls above.
  std::optional<Rect> PosedRect() const override { return LocalRect(); }

  void OnEnable() override;

 private:
  Rect UnflippedRect() const;

  OptionalAsset<Sprite> sprite;
  Color color{1, 1, 1, 1};
  float alpha = 1;  // multiplies the colour's, so that content can fade a sprite without naming a colour
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode mode = SpriteDrawMode::Simple;
  std::optional<Vec2> size;
  DESIGNER_FIELDS(SpriteRenderer, Renderer, sprite, color, alpha, flipX, flipY, mode, size)
};
