/*
 * Hands the renderers from this object down, except canvases, to the canvas above, or takes them
 * back when this is off.
 */
#include "engine/ui/InCanvas.h"

#include "engine/ui/canvas/Canvas.h"

REGISTER(InCanvas)

void InCanvas::Refresh() {
  const bool inside = IsActiveAndEnabled() && GetComponentInParent<Canvas>();
  for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>(Inactive::Include)) {
    if (!renderer.As<Canvas>()) renderer->SetDrawnByParent(inside);
  }
}
