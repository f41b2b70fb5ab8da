#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(SpriteRenderer)

void SpriteRenderer::OnEnable() {
  Renderer::OnEnable();
  if (sprite) sprite->GetTexture()->Prefetch();
}

void SpriteRenderer::SetColor(Color value) {
  color = value;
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
  if (flipX) rect.x = -rect.x - rect.width;
  if (flipY) rect.y = -rect.y - rect.height;
  return rect;
}

Bounds SpriteRenderer::WorldBounds() const {
  const uint32_t poseVersion = Object().PoseVersion();
  if (placed.poseVersion != poseVersion || placed.sprite != sprite.Get() || placed.size != size ||
      placed.flipX != flipX || placed.flipY != flipY) {
    placed = {poseVersion, sprite.Get(), size, flipX, flipY, TransformedBounds(Object().WorldMatrix(), LocalRect())};
  }
  return placed.bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite || GetColor().a <= 0) return;
  Mat4 toWorld = Object().WorldMatrix();
  if (flipX) toWorld[0] = -toWorld[0];
  if (flipY) toWorld[1] = -toWorld[1];
  AddSprite(list, *sprite, toWorld,
            {.rect = UnflippedRect(), .mode = mode, .color = GetColor(), .material = material.Get()});
}
