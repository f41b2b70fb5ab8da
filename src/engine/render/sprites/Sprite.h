#pragma once

#include "engine/assets/Resources.h"
#include "engine/render/textures/Texture.h"

constexpr float PIXELS_PER_UNIT = 100;

struct SpriteOptions {
  Vec2 pivot{0.5f};  // as a fraction of the picture, from its bottom left
  float pixelsPerUnit = PIXELS_PER_UNIT;
  Vec4 border{0};  // left, bottom, right, top, in pixels
};

// A named picture on a texture. Its measures are logical pixels from the pivot, y up, 100 to a world unit, whatever
// resolution it was baked at.
class Sprite : public Resource {
 public:
  // A sprite over the whole of `texture`.
  static Asset<Sprite> Create(Asset<Texture> texture, const SpriteOptions& options = {});

  const Asset<Texture>& GetTexture() const { return texture; }
  // The picture as it was drawn, transparent margins included.
  const Rect& PixelRect() const { return rect; }
  Vec2 PixelSize() const { return rect.Size(); }
  // The part of PixelRect that is not transparent, and where that lies on the texture (v runs upwards).
  const Rect& Ink() const { return ink; }
  const Rect& InkUv() const { return inkUv; }
  // Where a point of the picture lies on the texture. Only points within Ink show this sprite.
  Vec2 UvAt(Vec2 pixel) const;
  // As a fraction of PixelRect.
  Vec2 Pivot() const;
  // The margins that slicing does not stretch: left, bottom, right, top.
  const Vec4& Border() const { return border; }
  bool IsOpaque() const { return opaque; }

  // PixelRect in world units.
  Rect LocalRect() const;
  Vec2 Size() const { return rect.Size() / PIXELS_PER_UNIT; }

  // The same picture, untrimmed and alone on a texture that it fills, for whatever reads its pixels, paints over it or
  // repeats it. Made once. The texture keeps the resolution of the bake.
  Asset<Sprite> CutOut();
  // How CutOut's pixels are had from the texture's: `sourceSize` of them from `source` on, put at `corner` of a picture
  // `size` pixels large that is clear elsewhere. For what only reads them, without making it.
  struct CutOutPlan {
    Vec2i size;
    Vec2i corner;
    Vec2i source;
    Vec2i sourceSize;
  };
  CutOutPlan PlanCutOut() const;

  void OnLoaded() override;
  void Unload() override;

 private:
  bool IsItsOwnCutOut() const;

  Asset<Texture> texture;
  Rect region;  // on the texture, in its pixels from the top left
  Rect ink;
  Rect rect;
  Vec4 border{0};
  bool opaque = false;
  Rect inkUv;
  Asset<Sprite> cutOut;
  DESIGNER_FIELDS(Sprite, Resource, texture, region, ink, rect, border, opaque)
};
