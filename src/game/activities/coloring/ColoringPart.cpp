#include "game/activities/coloring/ColoringPart.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(ColoringPart)
REGISTER(PictureDrawArea)

namespace {

constexpr float DEPTH_PER_SIBLING = -0.1f;
constexpr const char* COLOR_TEXTURE_PROPERTY = "_ColorTex";

// A region's picture is as large as the whole canvas, and mostly empty: only the part with ink is drawn, which spares
// the screen a dozen layers of nothing.
Asset<Mesh> InkQuad(const Sprite& sprite) {
  const Rect& whole = sprite.PixelRect();
  const Rect& ink = sprite.Ink();
  const Vec2 from = (ink.Min() - whole.Min()) / whole.Size();
  Asset<Mesh> quad = Mesh::Quad(Rect::FromMinMax(from - 0.5f, from - 0.5f + ink.Size() / whole.Size()));
  quad->uvs.clear();
  for (const Vec3& corner : quad->vertices) quad->uvs.push_back(Vec2(corner) + 0.5f);
  return quad;
}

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
  if (sprite->Ink().Size() != sprite->PixelRect().Size()) rend->SetMesh(InkQuad(*sprite));
}

void ColoringPart::OnUpdate() {
  if (sprite && !isCustomScale) rend->Object().SetLocalScale({sprite->Size(), 1});
}
