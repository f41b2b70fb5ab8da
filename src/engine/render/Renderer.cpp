/*
 * Ties a renderer to RenderWorld, which numbers it when it is made, lists it while it is enabled
 * and forgets it when it is destroyed. Materials are shared until OwnMaterial makes a copy, and
 * property overrides are made on first use.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/frame/RenderWorld.h"

REGISTER(Renderer)

Renderer::Renderer() : serial(RenderWorld::Instance().NextSerial()) {}

Renderer::~Renderer() {
  // The world may already be gone when the last renderers are destroyed.
  if (RenderWorld::HasInstance()) RenderWorld::Instance().Forget(*this);
}

void Renderer::OnEnable() { RenderWorld::Instance().Add(*this); }
void Renderer::OnDisable() { RenderWorld::Instance().Remove(*this); }

void Renderer::BoxChanged() { RenderWorld::Instance().BoxChanged(*this); }

bool Renderer::IsVisible() const { return RenderWorld::Instance().IsVisible(*this); }

void Renderer::SetDrawnByParent(bool value) {
  // The exchange yields the old value, so the world hears only of real changes.
  if (std::exchange(drawnByParent, value) != value) RenderWorld::Instance().DrawnByParentChanged(*this, value);
}

void Renderer::OnCloned(const Component& original) {
  const auto& source = static_cast<const Renderer&>(original);
  if (source.properties) Properties() = *source.properties;
  // The clone's own flag is still false here, so this gives it a separate copy and its changes do
  // not reach the original.
  if (source.ownsMaterial) OwnMaterial();
}

bool Renderer::ShowsTo(const Camera& camera) const { return camera.Layers().Contains(Object().GetLayer()); }

void Renderer::SetMaterial(Asset<Material> value) {
  material = std::move(value);
  ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
  if (!ownsMaterial) material = material ? material->Copy() : Material::Create();
  ownsMaterial = true;
  return *material;
}

MaterialProperties& Renderer::Properties() {
  if (!properties) properties = std::make_unique<MaterialProperties>();
  return *properties;
}

Bounds TransformedBounds(const Mat4& toWorld, const Rect& local) {
  const Vec2 middle = local.Center();
  const Vec3 center(toWorld[3] + toWorld[0] * middle.x + toWorld[1] * middle.y);
  // A 2 by 1 rectangle turned by 90 degrees has axes (0, 2) and (-1, 0), whose absolute values add
  // up to a box of 1 by 2.
  return Bounds::Around(center, glm::abs(toWorld[0] * local.width) + glm::abs(toWorld[1] * local.height));
}

Bounds TransformedBounds(const Mat4& toWorld, const Bounds& local) {
  Vec4 size(0);
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(toWorld[axis] * local.Size()[axis]);
  return Bounds::Around(toWorld * Vec4(local.Center(), 1), size);
}
