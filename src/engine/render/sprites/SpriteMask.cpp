/*
 * Lists a mask with the RenderWorld while it is enabled, and draws its sprite at the sprite's own
 * size after setting the cutoff for it.
 */
#include "engine/render/sprites/SpriteMask.h"

#include "engine/render/frame/RenderWorld.h"
#include "engine/render/sprites/SpriteGeometry.h"

REGISTER(SpriteMask)

void SpriteMask::OnEnable() { RenderWorld::Instance().masks.push_back(this); }
void SpriteMask::OnDisable() { std::erase(RenderWorld::Instance().masks, Ref<SpriteMask>(this)); }

void SpriteMask::Draw(DrawList& list) const {
  if (!sprite) return;
  list.SetSpriteMaskCutoff(alphaCutoff);
  AddSprite(list, *sprite, Object().WorldMatrix(), {.rect = sprite->LocalRect()});
}
