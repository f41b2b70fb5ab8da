/*
 * Places a sprite at its object and hands it to AddSprite. Setters that alter the covered area
 * call BoxChanged, but only when the value differs. A flip is applied in two separate ways:
 * LocalRect mirrors the rectangle for the bounds, while Draw mirrors the matrix and passes the
 * unflipped rectangle.
 */
#include "engine/render/sprites/SpriteRenderer.h"

#include <utility>

REGISTER(SpriteRenderer)

void SpriteRenderer::OnEnable() {
  Renderer::OnEnable();
  if (sprite) sprite->GetTexture()->Prefetch();
}

void SpriteRenderer::SetSprite(Asset<Sprite> value) {
  if (value.Get() == sprite.Get()) return;
  sprite = std::move(value);
  BoxChanged();
}

void SpriteRenderer::SetFlipX(bool value) {
  if (std::exchange(flipX, value) != value) BoxChanged();
}

void SpriteRenderer::SetFlipY(bool value) {
  if (std::exchange(flipY, value) != value) BoxChanged();
}

void SpriteRenderer::SetSize(Vec2 value) {
  if (std::exchange(size, value) != value) BoxChanged();
}

void SpriteRenderer::SetColor(Color value) {
  color = value;
  // A fade set through `alpha` ends here, so the new colour shows with its own alpha.
  alpha = 1;
}

Vec2 SpriteRenderer::Size() const { return size.value_or(sprite ? sprite->Size() : Vec2(0)); }

Rect SpriteRenderer::UnflippedRect() const {
  if (!sprite) return {};
  if (!size) return sprite->LocalRect();
  const Vec2 corner = -sprite->Pivot() * *size;
  return {corner.x, corner.y, size->x, size->y};
}

Rect SpriteRenderer::LocalRect() const {
  Rect rect = UnflippedRect();
  // Mirrors about the pivot at 0: a rectangle from -1 to 2 has x = 1 - 3 = -2 and then reaches to
  // 1.
  if (flipX) rect.x = -rect.x - rect.width;
  if (flipY) rect.y = -rect.y - rect.height;
  return rect;
}

Bounds SpriteRenderer::WorldBounds() const { return TransformedBounds(Object().WorldMatrix(), LocalRect()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite || GetColor().a <= 0) return;
  Mat4 toWorld = Object().WorldMatrix();
  if (flipX) toWorld[0] = -toWorld[0];
  if (flipY) toWorld[1] = -toWorld[1];
  AddSprite(list, *sprite, toWorld,
            {.rect = UnflippedRect(), .mode = mode, .color = GetColor(), .material = material.Get()});
}
