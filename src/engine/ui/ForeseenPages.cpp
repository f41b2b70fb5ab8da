/*
 * Collects what a subtree would draw into draw lists, so that Graphics can be asked for their
 * pages ahead of time. The constructor makes one sight for the screen and one for each usable
 * camera, then walks the tree once with Visit. Visit puts the content of overlay canvases into the
 * screen's list and offers renderers outside canvases to the cameras. AreReady hands those same
 * lists to Graphics on each call.
 */
#include "engine/ui/ForeseenPages.h"

#include "engine/base/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InCanvas.h"
#include "engine/ui/canvas/Canvas.h"

struct ForeseenPages::Sight {
  explicit Sight(const View& view) : frustum(view.worldToClip) { list.Reset(view); }

  DrawList list;
  Frustum frustum;
  // Null for the screen's sight, which is how Visit passes it over among the cameras.
  Ref<Camera> camera;
};

ForeseenPages::ForeseenPages(const GameObject& root, const std::vector<Ref<Camera>>& seenBy) : root(root) {
  sights.push_back(std::make_unique<Sight>(View::OfPixels(Screen::Size())));
  std::vector<Ref<Camera>> cameras = root.GetComponentsInChildren<Camera>();
  cameras.insert(cameras.end(), seenBy.begin(), seenBy.end());
  for (const Ref<Camera>& camera : cameras) {
    // A camera that is disabled or draws to a target of its own gets no sight.
    if (!camera->IsEnabled() || camera->Target()) continue;
    sights.push_back(std::make_unique<Sight>(camera->GetView()));
    sights.back()->camera = camera;
  }

  // Where the root lies inside a canvas, it is drawn by that canvas.
  const Ref<Canvas> canvas = root.GetComponentInParent<Canvas>();
  const bool onScreen = canvas && canvas->IsOverlay();
  // The same rule as in Visit: below a canvas in a camera's space nothing is collected, and the
  // lists stay empty.
  if (canvas && !onScreen) return;
  bool drawnByCanvas = false;
  // Starts above the root, because Visit looks at the root's own InCanvas itself.
  for (Ref<GameObject> above = root.Parent(); onScreen && above && !drawnByCanvas; above = above->Parent()) {
    drawnByCanvas = static_cast<bool>(above->GetComponent<InCanvas>());
  }
  Visit(root, onScreen ? &sights.front()->list : nullptr, drawnByCanvas);
}

ForeseenPages::~ForeseenPages() = default;
ForeseenPages::ForeseenPages(ForeseenPages&&) noexcept = default;
ForeseenPages& ForeseenPages::operator=(ForeseenPages&&) noexcept = default;

// A canvas in a camera's space is sorted among that camera's sprites: it is left out, as is all below it.
void ForeseenPages::Visit(const GameObject& object, DrawList* canvas, bool drawnByCanvas) {
  if (const Ref<Canvas> own = object.GetComponent<Canvas>(); own && own->IsEnabled()) {
    if (!own->IsOverlay()) return;
    canvas = &sights.front()->list;
  }
  // Inside a canvas, a scale of 0 on either axis flattens the object and its children to nothing,
  // so they are left out.
  if (canvas && (object.LocalScale().x == 0 || object.LocalScale().y == 0)) return;
  // Once set, it holds for everything below, as long as that is in a canvas.
  drawnByCanvas = canvas && (drawnByCanvas || static_cast<bool>(object.GetComponent<InCanvas>()));

  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && canvas) {
      // White stands in for the tint of the groups above, which is not worked out here.
      if (graphic->Alpha() > 0) Guard(*graphic, [&] { graphic->Draw(*canvas, Color::WHITE); });
      continue;
    }
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    // A Canvas is a Renderer too, but its content is collected by this walk instead.
    if (!renderer || dynamic_cast<Canvas*>(renderer)) continue;
    if (drawnByCanvas) {
      Guard(*renderer, [&] { canvas->AddRenderer(*renderer); });
      continue;
    }
    // Inside a canvas, a renderer with no InCanvas on it or above it goes into no list, not even a
    // camera's.
    if (canvas) continue;
    for (const std::unique_ptr<Sight>& sight : sights) {
      if (!sight->camera || !renderer->ShowsTo(*sight->camera)) continue;
      Guard(*renderer, [&] {
        if (sight->frustum.Touches(renderer->WorldBounds())) sight->list.AddRenderer(*renderer);
      });
    }
  }
  for (int child = 0; child < object.ChildCount(); ++child) {
    // Only children are asked whether they are active, which is why a root that is switched off is
    // still read.
    if (object.Child(child).IsActiveSelf()) Visit(object.Child(child), canvas, drawnByCanvas);
  }
}

bool ForeseenPages::AreReady() {
  if (!root) return true;
  bool ready = true;
  // `&=` does not stop at the first list that is not ready, so each one is asked for on every
  // call.
  for (const std::unique_ptr<Sight>& sight : sights) ready &= Graphics::Foresee(sight->list);
  return ready;
}
