/*
 * Builds the triangles of an image from a sprite, a texture or a plain colour, and shows only its
 * filled part. Draw settles the rectangle first, then either gives the sprite to AddSprite or cuts
 * a quad into convex polygons, which AddPart adds as triangle fans. The cutting is done in the
 * rectangle's local space, and AddPart turns the points into world positions last.
 */
#include "engine/ui/Image.h"

#include "engine/render/sprites/SpriteGeometry.h"

REGISTER(Image)

namespace {

using Polygon = std::vector<Vec2>;

// A picture's quad, of which any convex part can be drawn.
struct Patch {
  Surface surface;
  Rect rect;
  Rect uv{0, 0, 1, 1};
};

Vec2 MapPoint(Vec2 point, const Rect& from, const Rect& to) {
  return to.Min() + (point - from.Min()) / from.Size() * to.Size();
}

// In order round the edge, as Cut and the fan in AddPart take neighbours in the list to be joined.
Polygon CornersOf(const Rect& rect) { return {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}}; }

// The part of a convex polygon on the side of the line that the normal points to.
Polygon Cut(const Polygon& polygon, Vec2 onLine, Vec2 normal) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(from - onLine, normal), toSide = glm::dot(to - onLine, normal);
    if (fromSide >= 0) kept.push_back(from);
    // An edge that crosses the line adds the crossing: distances of 3 and -1 put it 3/4 of the way
    // along. Just one of the two is negative, so the divisor cannot be zero.
    if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

// A sweep is drawn as two halves, because only up to half a turn is it convex.
std::vector<Polygon> Sweep(const Polygon& whole, Vec2 center, float fraction, float side) {
  // The normal of the sweep's moving edge, pointing back over the swept side. At a fraction of
  // 0.25 the angle is 90, which keeps the upper part of the first half; at 0.75 it is -90, which
  // keeps the lower part of the second.
  const Vec2 towardsStart = Math::Direction(180 - 360 * fraction) * Vec2(side, 1);
  const Polygon firstHalf = Cut(whole, center, {side, 0});
  if (fraction <= 0.5f) return {Cut(firstHalf, center, towardsStart)};
  return {firstHalf, Cut(Cut(whole, center, {-side, 0}), center, towardsStart)};
}

Polygon Overlap(Polygon polygon, const Rect& rect) {
  for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) polygon = Cut(Cut(polygon, rect.Min(), axis), rect.Max(), -axis);
  return polygon;
}

void AddPart(DrawList& list, const Patch& patch, const Polygon& part, const Mat4& toWorld, Color32 color) {
  // Cuts can leave nothing, or a mere line.
  if (part.size() < 3) return;
  std::vector<uint16_t> fan;
  for (uint16_t i = 2; i < part.size(); ++i) fan.insert(fan.end(), {0, uint16_t(i - 1), i});
  const std::span<Vertex> vertices = list.AddTriangles(patch.surface, part.size(), fan);
  for (size_t i = 0; i < part.size(); ++i) {
    // The uv is worked out from the uncut quad, so a cut uncovers the picture instead of squeezing
    // it.
    vertices[i] = {toWorld * Vec4(part[i], 0, 1), MapPoint(part[i], patch.rect, patch.uv), color};
  }
}

}  // namespace

Vec2 Image::NativeSize() { return sprite ? sprite->PixelSize() : texture ? texture->Size() : Vec2(0); }

void Image::SetNativeSize() {
  if (!sprite && !texture) return;
  Rectangle().SetWidth(NativeSize().x);
  Rectangle().SetHeight(NativeSize().y);
}

Rect Image::PictureRect() {
  const Rect& rect = Rectangle().LocalRect();
  const Vec2 native = NativeSize();
  if (!keepAspect || native.x <= 0 || native.y <= 0) return rect;
  // The smaller ratio fits both ways: a 200 by 100 picture in a 100 by 100 rectangle takes 0.5 and
  // becomes 100 by 50.
  const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  const Vec2 corner = -size * Rectangle().Pivot();
  return Rect::FromMinMax(corner, corner + size);
}

// The two sweeping origins match none of the tests and get the whole rectangle back.
Rect Image::FilledPart(const Rect& whole) const {
  Vec2 min = whole.Min(), max = whole.Max();
  const Vec2 missing = whole.Size() * (1 - fill);
  if (fillFrom == FillOrigin::Left) max.x -= missing.x;
  if (fillFrom == FillOrigin::Right) min.x += missing.x;
  if (fillFrom == FillOrigin::Bottom) max.y -= missing.y;
  if (fillFrom == FillOrigin::Top) min.y += missing.y;
  return Rect::FromMinMax(min, max);
}

void Image::Draw(DrawList& list, Color tint) {
  const Rect rect = PictureRect();
  const bool solid = mode == ImageMode::Solid;
  if (fill <= 0 || rect.width <= 0 || rect.height <= 0 || !(sprite || texture || solid)) return;
  const Mat4& toWorld = Object().WorldMatrix();
  const bool sweeps = fill < 1 && (fillFrom == FillOrigin::Clockwise || fillFrom == FillOrigin::Anticlockwise);

  Patch patch{{.texture = solid ? nullptr : texture.Get(), .material = material.Get()}, rect};
  if (sprite && !solid) {
    // A sliced or tiled bar is drawn whole in a shorter rectangle, which keeps its borders. A
    // sweep fits no rectangle, so it falls through to the quad whatever the mode.
    if (fill >= 1 || (mode != ImageMode::Simple && !sweeps)) {
      const SpriteDrawMode drawMode = mode == ImageMode::Sliced  ? SpriteDrawMode::Sliced
                                      : mode == ImageMode::Tiled ? SpriteDrawMode::Tiled
                                                                 : SpriteDrawMode::Simple;
      return AddSprite(list, *sprite, toWorld, {FilledPart(rect), drawMode, borderScale, color * tint, material.Get()});
    }
    const Rect& ink = sprite->Ink();
    patch = {SurfaceOf(*sprite, material.Get()),
             Rect::FromMinMax(MapPoint(ink.Min(), sprite->PixelRect(), rect),
                              MapPoint(ink.Max(), sprite->PixelRect(), rect)),
             sprite->InkUv()};
  }
  const Polygon whole = CornersOf(patch.rect);
  const float side = fillFrom == FillOrigin::Clockwise ? 1 : -1;
  const Color32 shown(color * tint);
  // The fill is measured on the full rectangle, not on the ink, so a sprite's empty margins count
  // towards it.
  if (!sweeps) return AddPart(list, patch, Overlap(whole, FilledPart(rect)), toWorld, shown);
  for (const Polygon& part : Sweep(whole, rect.Center(), fill, side)) AddPart(list, patch, part, toWorld, shown);
}
