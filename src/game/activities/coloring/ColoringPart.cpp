#include "game/activities/coloring/ColoringPart.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(ColoringPart)
REGISTER(PictureDrawArea)

namespace {

constexpr float DEPTH_PER_SIBLING = -0.1f;
constexpr const char* COLOR_TEXTURE_PROPERTY = "_ColorTex";

// A region's picture is as large as the whole canvas, and mostly empty: only the part with ink is drawn, and only that
// part takes paint, which spares the screen a dozen layers of nothing and the memory a dozen canvases.
Asset<Mesh> InkQuad(const Sprite& sprite) {
  const Rect& whole = sprite.PixelRect();
  const Rect& ink = sprite.Ink();
  const Vec2 from = (ink.Min() - whole.Min()) / whole.Size();
  Asset<Mesh> quad = Mesh::Quad(Rect::FromMinMax(from - 0.5f, from - 0.5f + ink.Size() / whole.Size()));
  quad->uvs.clear();
  for (const Vec3& corner : quad->vertices)
    quad->uvs.push_back((Vec2(corner) + 0.5f - from) * whole.Size() / ink.Size());
  return quad;
}

// The ink alone, at the resolution it was baked at.
Asset<Texture> InkTexture(const Sprite& sprite) {
  const Texture& page = *sprite.GetTexture();
  const Vec2i corner = Vec2i(glm::round(sprite.InkUv().Min() * page.Size()));
  const Vec2i size = glm::max(Vec2i(glm::round(sprite.InkUv().Size() * page.Size())), 1);
  const Asset<Texture> own = Texture::Create(page.Pixels().Cropped(corner.x, corner.y, size.x, size.y));
  own->SetName(sprite.Name());
  return own;
}

bool IsTrimmed(const Sprite& sprite) { return sprite.Ink().Size() != sprite.PixelRect().Size(); }

}  // namespace

MeshRenderer& ColoringPart::Renderer() const { return *rend; }

void ColoringPart::OnStart() {
  Object().SetPosition({Vec2(Object().Position()), float(Object().SiblingIndex()) * DEPTH_PER_SIBLING});
  MakeTextures();
}

// From here on they go to the device on another thread, so a picture made out of sight shows without that work once
// IsReadyToShow.
void ColoringPart::MakeTextures() {
  if (!sprite || lineArt) return;
  const bool trimmed = IsTrimmed(*sprite);
  lineArt = trimmed ? InkTexture(*sprite) : sprite->CutOut()->GetTexture();
  rt = ::RenderTexture::Create(lineArt->Width(), lineArt->Height());
  rt->Clear(Color::WHITE);
  rend->OwnMaterial().SetTexture(COLOR_TEXTURE_PROPERTY, rt);
  rend->OwnMaterial().SetMainTexture(lineArt);
  if (trimmed) rend->SetMesh(InkQuad(*sprite));
  lineArt->SendAhead();
  rt->SendAhead();
}

bool ColoringPart::IsReadyToShow() const { return !(lineArt && lineArt->IsOnItsWay()) && !(rt && rt->IsOnItsWay()); }

Rect ColoringPart::PaintedRect() const {
  if (!sprite) return {};
  const Rect& whole = sprite->PixelRect();
  const Rect& ink = IsTrimmed(*sprite) ? sprite->Ink() : whole;
  return Rect::Around((ink.Center() - whole.Center()) / PIXELS_PER_UNIT, ink.Size() / PIXELS_PER_UNIT);
}

void ColoringPart::AimCamera(Camera& camera, float distance) const {
  const Vec3 place = Object().Position();
  const Rect painted = PaintedRect();
  camera.Object().SetPosition({Vec2(place) + painted.Center(), place.z - distance});
  camera.SetTarget(rt);
  camera.SetOrthographicSize(painted.height / 2);
}

Vec2i ColoringPart::BakedSize() const {
  if (!sprite) return Vec2i(0);
  const Vec2 perPixel = sprite->InkUv().Size() * sprite->GetTexture()->Size() / sprite->Ink().Size();
  return glm::max(Vec2i(glm::round(sprite->PixelSize() * perPixel)), 1);
}

void ColoringPart::OnUpdate() {
  if (sprite && !isCustomScale) rend->Object().SetLocalScale({sprite->Size(), 1});
}
