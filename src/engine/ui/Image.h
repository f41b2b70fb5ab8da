#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/ui/Graphic.h"

// Solid is a plain rectangle of the image's colour; in the other modes an image with no picture shows nothing.
NAMED_ENUM(ImageMode, Simple, Sliced, Tiled, Solid)
// Where a partly filled image begins. The last two sweep round from the top.
NAMED_ENUM(FillOrigin, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

// Shows a sprite, or a whole texture, in its rectangle. One pixel of a sheet is one canvas unit.
class Image : public Graphic {
 public:
  const Asset<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
  // Shown when there is no sprite.
  const Asset<Texture>& GetTexture() const { return texture; }
  void SetTexture(Asset<Texture> value) { texture = std::move(value); }
  const Asset<Material>& GetMaterial() const { return material; }
  void SetMaterial(Asset<Material> value) { material = std::move(value); }
  void SetMode(ImageMode value) { mode = value; }
  bool KeepsAspect() const { return keepAspect; }
  void SetKeepAspect(bool value) { keepAspect = value; }
  // 0..1. A sliced or tiled bar grows with its ends kept; anything else is uncovered.
  float FillAmount() const { return fill; }
  void SetFillAmount(float value) { fill = Math::Clamp01(value); }

  Vec2 NativeSize() override;
  void SetNativeSize();
  void Draw(DrawList& list, Color tint) override;

 private:
  Rect PictureRect();
  Rect FilledPart(const Rect& whole) const;

  OptionalAsset<Sprite> sprite;
  ImageMode mode = ImageMode::Simple;
  bool keepAspect = false;
  float borderScale = 1;  // for the borders and tiles of a sliced or tiled picture
  float fill = 1;
  FillOrigin fillFrom = FillOrigin::Left;
  OptionalAsset<Texture> texture;
  OptionalAsset<Material> material;
  DESIGNER_FIELDS(Image, Graphic, sprite, mode, keepAspect, borderScale, fill, fillFrom, texture, material)
};
