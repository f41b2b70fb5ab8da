#include "game/activities/coloring/ColoringPart.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(ColoringPart)
REGISTER(PictureDrawArea)

namespace {

constexpr float DEPTH_PER_SIBLING = -0.1f;
constexpr const char* COLOR_TEXTURE_PROPERTY = "_ColorTex";

}  // namespace

MeshRenderer& ColoringPart::Renderer() const { return *rend; }

void ColoringPart::OnStart() {
  Object().SetPosition({Vec2(Object().Position()), float(Object().SiblingIndex()) * DEPTH_PER_SIBLING});
  if (!sprite) return;
  const Asset<Texture> lineArt = sprite->CutOut()->GetTexture();
  rt = ::RenderTexture::Create(lineArt->Width(), lineArt->Height());
  rt->Clear(Color::WHITE);
  rend->OwnMaterial().SetTexture(COLOR_TEXTURE_PROPERTY, rt);
  rend->OwnMaterial().SetMainTexture(lineArt);
}

void ColoringPart::OnUpdate() {
  if (sprite && !isCustomScale) rend->Object().SetLocalScale({sprite->Size(), 1});
}
