/*
 * Turns a sprite and its placement into textured quads on a DrawList. AddSprite drops a sprite
 * without ink and settles the surface; a Simple placement then becomes one quad over the ink.
 * Sliced and Tiled ones go through AddSliced, which has Slice cut each axis into strips on its own
 * and adds a quad for every pairing of a row with a column. Strips are cut down to the ink before
 * they are stored, so transparent margins cost no quads.
 */
#include "engine/render/sprites/SpriteGeometry.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int MOST_TILES_ALONG_AN_AXIS = 512;

// Along one axis: the picture's pixels [from, to] cover the local [start, end].
struct Strip {
  float start, end;
  float from, to;
};

// One axis of a sprite and of the place it is to fill.
struct Axis {
  float start, length;
  float from, pixels;
  float lowBorder, highBorder;
  float inkFrom, inkTo;
};

// `axis` is 0 for x and 1 for y. Borders are stored left, bottom, right, top, so `axis` finds the
// low one and `axis + 2` the high one: for y these are 1, bottom, and 3, top.
Axis AxisOf(const Sprite& sprite, const Rect& rect, int axis) {
  return {.start = rect.Min()[axis],
          .length = rect.Size()[axis],
          .from = sprite.PixelRect().Min()[axis],
          .pixels = sprite.PixelSize()[axis],
          .lowBorder = sprite.Border()[axis],
          .highBorder = sprite.Border()[axis + 2],
          .inkFrom = sprite.Ink().Min()[axis],
          .inkTo = sprite.Ink().Max()[axis]};
}

// Only the ink is on the page, so a strip is cut down to it.
void AddInkedPart(std::vector<Strip>& strips, const Axis& axis, const Strip& strip) {
  // A border of zero, or a middle squeezed out by its borders, has no length and would only add
  // quads without area.
  if (strip.start == strip.end) return;
  const float from = std::max(strip.from, axis.inkFrom);
  const float to = std::min(strip.to, axis.inkTo);
  if (strip.from == strip.to) {  // borders that meet leave one line of pixels to stretch
    // A line of pixels at 40 with ink from 10 to 90 gives 40 and 40 and is kept; one at 5 gives 10
    // and 5 and is dropped.
    if (from == to) strips.push_back(strip);
  } else if (from < to) {
    // Local units per pixel, which also avoids dividing by the zero handled above. For pixels 0 to
    // 200 over local 0 to 2 with ink from 50 to 180 it is 0.01, and the strip shrinks to 0.5 to
    // 1.8.
    const float scale = (strip.end - strip.start) / (strip.to - strip.from);
    strips.push_back({strip.start + (from - strip.from) * scale, strip.end + (to - strip.to) * scale, from, to});
  }
}

void AddTiles(std::vector<Strip>& strips, const Axis& axis, const Strip& middle, float unitsPerPixel) {
  const float tile = (middle.to - middle.from) * unitsPerPixel;
  // Usually not whole: a middle of 40 pixels at 0.01 makes tiles 0.4 long, so a length of 1 holds
  // 2.5 of them. The last then has a share of 0.5 and shows only the first 20 pixels, unsquashed.
  const float count = (middle.end - middle.start) / tile;
  // Stretches the middle once where tiles make no sense: a middle without pixels gives an infinite
  // count, or NaN if it has no length either, and the negated test catches both. The limit also
  // bounds the number of quads.
  if (!(count > 0 && count < MOST_TILES_ALONG_AN_AXIS)) return AddInkedPart(strips, axis, middle);
  for (float i = 0; i < count; ++i) {
    const float share = std::min(count - i, 1.0f);
    AddInkedPart(strips, axis,
                 {middle.start + i * tile, middle.start + (i + share) * tile, middle.from,
                  middle.from + (middle.to - middle.from) * share});
  }
}

std::vector<Strip> Slice(const Axis& axis, const SpritePlacement& placement) {
  // Borders shrink together when there is no room for both.
  const float borders = axis.lowBorder + axis.highBorder;
  // With borders of 30 and 30 pixels at 0.01, a length of 0.3 lowers the scale to 0.005: each
  // border gets 0.15 and the middle nothing. Without borders the division is skipped.
  const float scale = borders > 0 ? std::min(placement.unitsPerPixel, axis.length / borders) : 0;
  const float end = axis.start + axis.length;
  const float to = axis.from + axis.pixels;
  const Strip middle{axis.start + axis.lowBorder * scale, end - axis.highBorder * scale, axis.from + axis.lowBorder,
                     to - axis.highBorder};

  std::vector<Strip> strips;
  AddInkedPart(strips, axis, {axis.start, middle.start, axis.from, middle.from});
  if (placement.mode == SpriteDrawMode::Tiled) {
    AddTiles(strips, axis, middle, placement.unitsPerPixel);
  } else {
    AddInkedPart(strips, axis, middle);
  }
  AddInkedPart(strips, axis, {middle.end, end, middle.to, to});
  return strips;
}

void AddSliced(DrawList& list, const Sprite& sprite, const Mat4& toWorld, const SpritePlacement& placement,
               const Surface& surface) {
  const std::vector<Strip> columns = Slice(AxisOf(sprite, placement.rect, 0), placement);
  const std::vector<Strip> rows = Slice(AxisOf(sprite, placement.rect, 1), placement);
  // Sampling stays half a texel inside the ink: a stretched or repeated edge would show its soft rim as a seam.
  const Vec2 inset = 0.5f / sprite.GetTexture()->Size();
  const Vec2 lowUv = sprite.UvAt(glm::max(sprite.Ink().Min(), sprite.PixelRect().Min())) + inset;
  const Vec2 highUv = sprite.UvAt(glm::min(sprite.Ink().Max(), sprite.PixelRect().Max())) - inset;
  const Color32 color(placement.color);
  // Only the texture coordinates are clamped; the vertex keeps its place, so neighbouring strips
  // still meet exactly.
  const auto corner = [&](float x, float y, float pixelX, float pixelY) {
    return Vertex{Vec3(toWorld * Vec4(x, y, 0, 1)), glm::clamp(sprite.UvAt({pixelX, pixelY}), lowUv, highUv), color};
  };

  // The loops must fill exactly what is asked for here, four vertices a quad: three rows and three
  // columns make 9 quads and 36 vertices.
  Vertex* out = list.AddQuads(surface, rows.size() * columns.size()).data();
  for (const Strip& row : rows) {
    for (const Strip& column : columns) {
      *out++ = corner(column.start, row.start, column.from, row.from);
      *out++ = corner(column.start, row.end, column.from, row.to);
      *out++ = corner(column.end, row.end, column.to, row.to);
      *out++ = corner(column.end, row.start, column.to, row.from);
    }
  }
}

}  // namespace

Surface SurfaceOf(const Sprite& sprite, const Material* material) {
  Surface surface{.texture = sprite.GetTexture().Get(), .material = material};
  if (material && material->shader) {
    // Where the whole picture lies, margins included, as a corner and an extent, so that a shader
    // can tell a place within the picture from one on the texture.
    const Vec2 corner = sprite.UvAt(sprite.PixelRect().Min());
    surface.pictureUv = Vec4(corner, sprite.UvAt(sprite.PixelRect().Max()) - corner);
  }
  return surface;
}

void AddSprite(DrawList& list, const Sprite& sprite, const Mat4& toWorld, const SpritePlacement& placement) {
  const Rect& ink = sprite.Ink();
  if (ink.width <= 0 || ink.height <= 0) return;
  Surface surface = SurfaceOf(sprite, placement.material);
  // Blending is a good part of what a pixel costs, and backdrops have the most pixels.
  if (sprite.IsOpaque() && placement.color.a >= 1 && !placement.material) surface.blend = BlendMode::Opaque;
  if (placement.mode != SpriteDrawMode::Simple) return AddSliced(list, sprite, toWorld, placement, surface);

  // Local units per pixel on each axis. A picture 200 pixels wide from -100 on, filling a width of
  // 2 from -1 on, has 0.01; ink that begins at -60 is then drawn from -0.6.
  const Vec2 scale = placement.rect.Size() / sprite.PixelSize();
  const Vec2 corner = placement.rect.Min() + (ink.Min() - sprite.PixelRect().Min()) * scale;
  list.AddQuad(surface, toWorld, {corner.x, corner.y, ink.width * scale.x, ink.height * scale.y}, sprite.InkUv(),
               Color32(placement.color));
}
