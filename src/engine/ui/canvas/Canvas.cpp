/*
 * Fits a canvas to the screen or to its camera's view, and draws and hit-tests the graphics below
 * it through its tree. A nested canvas takes its space, camera and scale from Root, but keeps its
 * own tree and order. FitToScreen runs on load, enable, start, a screen resize and a change of
 * camera; FitAll repeats it for the registered canvases once cameras have moved.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/pointer/PointerSystem.h"

REGISTER(Canvas)

void Canvas::OnEnable() {
  Renderer::OnEnable();
  PointerSystem::Instance().AddRaycaster(this);
  Screen::Resized().Add(this, &Canvas::FitToScreen);
  FitToScreen();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  PointerSystem::Instance().RemoveRaycaster(this);
  Screen::Resized().Remove(this);
}

const Canvas& Canvas::Root() const {
  const Canvas* outermost = tree.OutermostAbove(Object());
  return outermost ? *outermost : *this;
}

RectTransform& Canvas::Rectangle() const {
  if (!rectTransform) rectTransform = RectTransform::Of(Object());
  return *rectTransform;
}

Ref<Camera> Canvas::GetCamera() const {
  const Canvas& root = Root();
  if (root.space == CanvasSpace::Screen) return nullptr;
  return root.camera ? Ref<Camera>(root.camera) : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> value) {
  camera = value;
  FitToScreen();
}

View Canvas::GetView() const {
  const Ref<Camera> viewer = GetCamera();
  return viewer ? viewer->GetView() : View::OfPixels(Screen::Size());
}

Rect Canvas::PixelRect() const {
  const Ref<Camera> viewer = GetCamera();
  return Rect::FromMinMax(Vec2(0), viewer ? viewer->PixelSize() : Screen::Size());
}

float Canvas::ScaleFactor() const {
  const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
  return scaler && scaler->IsEnabled() && Space() != CanvasSpace::World ? scaler->ScaleFor(PixelRect().Size()) : 1;
}

void Canvas::FitAll() {
  for (const Ref<Raycaster>& raycaster : PointerSystem::Instance().Raycasters()) {
    if (const Ref<Canvas> canvas = raycaster.As<Canvas>()) canvas->FitToScreen();
  }
}

void Canvas::FitToScreen() {
  // Asked for before the test below, so that nested and world canvases get a rectangle too.
  RectTransform& rectangle = Rectangle();
  const Vec2 pixels = PixelRect().Size();
  if (&Root() != this || space == CanvasSpace::World || pixels.x <= 0 || pixels.y <= 0) return;
  const float factor = ScaleFactor();
  // 1024 by 768 pixels at a factor of 0.5 make 2048 by 1536 units.
  rectangle.SetSize(pixels / factor);

  Vec3 position(pixels / 2.f, 0);
  Quat rotation = Math::NO_ROTATION;
  float scale = factor;
  if (const Ref<Camera> viewer = GetCamera()) {
    position = viewer->Object().Position() + viewer->Object().Forward() * distance;
    rotation = viewer->Object().Rotation();
    // The view's height at that distance over the rectangle's: 10 world units for 500 canvas units
    // give 0.02.
    scale = 2 * viewer->HalfExtentsAt(distance).y / rectangle.Height();
  }
  const Ref<GameObject> parent = Object().Parent();
  Object().SetPosition(position);
  Object().SetRotation(rotation);
  // The scale is meant for the world, so the parent's is divided out, unless that is zero.
  Object().SetLocalScale(parent && parent->WorldScale().y != 0 ? scale / parent->WorldScale().y : scale);
}

bool Canvas::ShowsTo(const Camera& viewer) const {
  if (Space() == CanvasSpace::World) return Renderer::ShowsTo(viewer);
  return GetCamera() == &viewer;
}

Bounds Canvas::WorldBounds() const {
  Bounds bounds = TransformedBounds(Root().Object().WorldMatrix(), Root().Rectangle().LocalRect());
  if (Space() != CanvasSpace::World) return bounds;
  // In world space graphics may reach beyond the rectangle, and the bounds have to take them in.
  for (const Ref<Graphic>& graphic : Object().GetComponentsInChildren<Graphic>()) {
    for (const Vec3& corner : graphic->Rectangle().WorldCorners()) bounds.Encapsulate(corner);
  }
  return bounds;
}

void Canvas::Draw(DrawList& list) { tree.Draw(Object(), list); }

void Canvas::Raycast(Vec2 pixel, std::vector<PointerHit>& hits) const {
  if (!catchesTouches || !IsActiveAndEnabled()) return;
  const Ref<Camera> viewer = GetCamera();
  // A canvas whose camera is off or missing catches nothing, unless it is an overlay.
  if (IsOverlay() || (viewer && viewer->IsActiveAndEnabled())) tree.Raycast(Object(), GetView(), pixel, hits);
}

Raycaster::Rank Canvas::RaycastRank() const {
  const Ref<Camera> viewer = GetCamera();
  // Without a camera the canvas ranks beyond the depth of any camera.
  if (!viewer) return {.cameraDepth = Math::INFINITE, .order = order};
  return {viewer->Depth(), order, -viewer->WorldToScreen(Object().Position()).z};
}
