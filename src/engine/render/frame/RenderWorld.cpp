#include "engine/render/frame/RenderWorld.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// How far ahead FindNear looks, in sizes of the view: a whole width to each side, for a room that is flung along.
constexpr Vec3 NEAR_REACH{3, 2, 1};

// What was out of sight in the last frame is likely to be so still, and is first tried by its loose box. What was in
// sight goes straight to its own box, which drawing it wants anyway.
bool IsInSight(const Frustum& frustum, const Renderer& renderer, bool wasInSight) {
  if (!wasInSight) {
    const std::optional<Bounds> loose = renderer.LooseWorldBounds();
    if (loose && !frustum.Touches(*loose)) return false;
  }
  return frustum.Touches(renderer.WorldBounds());
}

void Announce(Renderer& renderer, bool visible) {
  Notify(renderer.Object(), visible ? &VisibilityListener::OnBecameVisible : &VisibilityListener::OnBecameInvisible);
}

}  // namespace

void RenderWorld::Add(Renderer& renderer) {
  std::erase_if(resting, [&](const Ref<Renderer>& ref) { return !ref || ref.Get() == &renderer; });
  renderer.worldIndex = renderers.size();
  renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
  const size_t index = renderer.worldIndex;
  if (index >= renderers.size() || renderers[index].Get() != &renderer) return;
  renderers.back()->worldIndex = index;
  renderers[index] = renderers.back();
  renderers.pop_back();
  if (!renderer.IsEnabled()) resting.push_back(&renderer);
  renderer.seen = false;
  if (std::exchange(renderer.visible, false) && renderer.Object().IsActiveInHierarchy()) Announce(renderer, false);
}

void RenderWorld::Cull(const Camera& camera, const View& view, std::vector<Renderer*>& found) const {
  const Frustum frustum(view.worldToClip);
  found.clear();
  for (const Ref<Renderer>& ref : renderers) {
    Renderer& renderer = *ref;
    if (renderer.drawnByParent) continue;
    Guard(ref, [&] {
      if (renderer.IsOverlay() || !renderer.ShowsTo(camera)) return;
      if (IsInSight(frustum, renderer, renderer.visible)) found.push_back(&renderer);
    });
  }
}

void RenderWorld::FindNear(const Camera& camera, const View& view, std::vector<Renderer*>& found) const {
  const Frustum around(glm::scale(Mat4(1), 1.f / NEAR_REACH) * view.worldToClip);
  found.clear();
  for (const auto* group : {&renderers, &resting}) {
    for (const Ref<Renderer>& ref : *group) {
      if (!ref || ref->seen || ref->drawnByParent || !ref->Object().IsActiveInHierarchy()) continue;
      Guard(ref, [&] {
        if (!ref->IsOverlay() && ref->ShowsTo(camera) && around.Touches(ref->WorldBounds())) found.push_back(ref.Get());
      });
    }
  }
}

void RenderWorld::FindOverlays(std::vector<Renderer*>& found) const {
  found.clear();
  for (const Ref<Renderer>& ref : renderers) {
    if (!ref->drawnByParent && ref->IsOverlay()) found.push_back(ref.Get());
  }
}

void RenderWorld::MarkSeen(const std::vector<Renderer*>& found) {
  for (Renderer* renderer : found) renderer->seen = true;
}

int RenderWorld::PublishVisibility() {
  int count = 0;
  std::vector<std::pair<Ref<Renderer>, bool>> changed;
  for (const Ref<Renderer>& ref : renderers) {
    Renderer& renderer = *ref;
    const bool seen = std::exchange(renderer.seen, false) || renderer.drawnByParent;
    count += seen;
    if (seen != renderer.visible) changed.emplace_back(ref, seen);
  }
  // Listeners may switch off or destroy renderers that are still waiting their turn.
  for (const auto& [renderer, seen] : changed) {
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    if (std::exchange(renderer->visible, seen) != seen) Announce(*renderer, seen);
  }
  return count;
}
