/*
 * Ties a picture's place on a texture to the rectangle it is drawn in. A sprite is either created
 * over a whole texture or loaded with a region, from which its uvs are worked out. Cutting out
 * copies that region into a texture of its own, once, and keeps the result for later calls.
 */
#include "engine/render/sprites/Sprite.h"

#include <cmath>

REGISTER(Sprite)

Asset<Sprite> Sprite::Create(Asset<Texture> texture, const SpriteOptions& options) {
  // At twice PIXELS_PER_UNIT, a texture 64 pixels wide gets a rect 32 wide.
  const float scale = PIXELS_PER_UNIT / options.pixelsPerUnit;
  const Vec2 size = texture->Size() * scale;
  auto sprite = Asset<Sprite>::Make();
  sprite->SetName(texture->Name());
  sprite->region = {0, 0, texture->Size().x, texture->Size().y};
  sprite->rect = {-options.pivot.x * size.x, -options.pivot.y * size.y, size.x, size.y};
  sprite->ink = sprite->rect;
  sprite->inkUv = {0, 0, 1, 1};
  sprite->border = options.border * scale;
  sprite->texture = std::move(texture);
  return sprite;
}

void Sprite::OnLoaded() {
  if (rect.width <= 0 || rect.height <= 0) throw BadContent("a sprite's rect must have a size");
  const Vec2 page = texture->Size();
  // The region counts y from the top, uvs from the bottom: on a page 100 high, y 10 and height 20
  // give a uv y of 0.7.
  inkUv = {region.x / page.x, 1 - (region.y + region.height) / page.y, region.width / page.x, region.height / page.y};
}

// A page that is mostly other pictures stays, or they would have to wait for it again.
void Sprite::Unload() {
  if (inkUv.width * inkUv.height > 0.5f) texture->Release();
}

Vec2 Sprite::UvAt(Vec2 pixel) const { return inkUv.Min() + (pixel - ink.Min()) / ink.Size() * inkUv.Size(); }

Vec2 Sprite::Pivot() const { return -rect.Min() / rect.Size(); }

Rect Sprite::LocalRect() const { return {rect.x / PIXELS_PER_UNIT, rect.y / PIXELS_PER_UNIT, Size().x, Size().y}; }

bool Sprite::IsItsOwnCutOut() const { return inkUv == Rect{0, 0, 1, 1} && ink == rect; }

Sprite::CutOutPlan Sprite::PlanCutOut() const {
  if (IsItsOwnCutOut()) return {texture->Size(), Vec2i(0), Vec2i(0), texture->Size()};
  const auto whole = [](Vec2 value) { return Vec2i(glm::round(value)); };
  // Texels to a unit of rect; an empty ink would divide by zero, so it counts as 1.
  const Vec2 resolution = ink.width > 0 && ink.height > 0 ? region.Size() / ink.Size() : Vec2(1);
  return {.size = glm::max(whole(rect.Size() * resolution), 1),
          .corner = whole((ink.Min() - rect.Min()) * resolution),
          .source = whole(inkUv.Min() * texture->Size()),
          .sourceSize = whole(inkUv.Size() * texture->Size())};
}

Asset<Sprite> Sprite::CutOut() {
  if (cutOut) return cutOut;
  if (IsItsOwnCutOut()) return Asset<Sprite>::Of(*this);
  const CutOutPlan plan = PlanCutOut();
  Bitmap pixels(plan.size.x, plan.size.y);
  pixels.Paste(texture->Pixels().Cropped(plan.source.x, plan.source.y, plan.sourceSize.x, plan.sourceSize.y),
               plan.corner.x, plan.corner.y);
  const Asset<Texture> own = Texture::Create(std::move(pixels));
  own->SetName(Name());
  cutOut = Create(own);
  // Create placed the rect by default options; taking over this one's keeps the pivot and size.
  // The ink now fills the rect, since the margins are part of the new texture.
  cutOut->rect = cutOut->ink = rect;
  cutOut->border = border;
  return cutOut;
}
