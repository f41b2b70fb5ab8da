/*
 * Keeps what culling needs of each listed renderer in three parallel vectors, where one index
 * means the same renderer in all of them and is also stored in the renderer as its worldIndex.
 * Cull and FindOverlays pick from these entries and, when counted, set their seen marks. FindNear
 * skips what is marked seen, so it depends on the counted passes having run before it.
 * PublishVisibility then turns the marks into the visible state, clears them for the next frame
 * and tells listeners what changed.
 */
#include "engine/render/frame/RenderWorld.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/sprites/SortingGroup.h"

namespace {

// How far ahead FindNear looks, in sizes of the view: a whole width to each side, for a room that is flung along.
constexpr Vec3 NEAR_REACH{3, 2, 1};

void Announce(Renderer& renderer, bool visible) {
  Notify(renderer.Object(), visible ? &VisibilityListener::OnBecameVisible : &VisibilityListener::OnBecameInvisible);
}

}  // namespace

void RenderWorld::Add(Renderer& renderer) {
  // Runs even for a renderer that is already listed, and also clears out references whose
  // renderers are gone.
  std::erase_if(resting, [&](const Ref<Renderer>& ref) { return !ref || ref.Get() == &renderer; });
  if (IndexOf(renderer)) return;
  // Taken before the three push_backs, so it is the index that the new entries are about to get.
  renderer.worldIndex = sights.size();
  const GameObject& object = renderer.Object();
  const std::optional<Rect> posed = renderer.PosedRect();
  sights.push_back({.poseVersion = 0,
                    .layer = static_cast<uint8_t>(object.GetLayer().Index()),
                    .keepsBox = posed.has_value(),
                    .boxKnown = false,
                    .ownSight = renderer.ChoosesItsCameras(),
                    .overlay = renderer.IsOverlay(),
                    .object = &object});
  marks.push_back({.drawnByParent = renderer.drawnByParent, .seen = false, .visible = false});
  seers.push_back({&renderer, posed.value_or(Rect())});
  if (MayOverlay(sights.back())) mayOverlay.push_back(static_cast<uint32_t>(renderer.worldIndex));
}

void RenderWorld::AddGroup(SortingGroup& group) {
  groups.push_back(&group);
  ++groupChanges;
}

// The count goes up even if the group was not listed; whoever watches it then merely looks again.
void RenderWorld::RemoveGroup(SortingGroup& group) {
  std::erase(groups, Ref<SortingGroup>(&group));
  ++groupChanges;
}

void RenderWorld::Remove(Renderer& renderer) {
  const std::optional<size_t> index = IndexOf(renderer);
  if (!index) return;
  // Read first, because Drop puts another renderer's marks at this index.
  const bool wasVisible = marks[*index].visible;
  Drop(*index);
  // A renderer that left because its object was switched off is still enabled itself, and does not
  // go among the resting ones.
  if (!renderer.IsEnabled()) resting.push_back(&renderer);
  // Told last, when the lists are whole again, since listeners may add or remove renderers.
  if (wasVisible && renderer.Object().IsActiveInHierarchy()) Announce(renderer, false);
}

void RenderWorld::Forget(const Renderer& renderer) {
  if (const std::optional<size_t> index = IndexOf(renderer)) Drop(*index);
}

// Fills the gap with the last entry, so indices are not stable across a removal. With five sights,
// dropping 1 moves entry 4 there: its worldIndex becomes 1, and a 4 in mayOverlay becomes 1. The
// mayOverlay steps come first because they read both sights before one is overwritten.
void RenderWorld::Drop(size_t index) {
  const auto last = static_cast<uint32_t>(sights.size() - 1);
  if (MayOverlay(sights[index])) std::erase(mayOverlay, static_cast<uint32_t>(index));
  if (index != last && MayOverlay(sights[last])) *std::ranges::find(mayOverlay, last) = static_cast<uint32_t>(index);
  sights[index] = sights.back();
  marks[index] = marks.back();
  seers[index] = seers.back();
  seers[index].renderer->worldIndex = index;
  sights.pop_back();
  marks.pop_back();
  seers.pop_back();
}

// A dropped renderer keeps its old worldIndex, which may now be past the end or belong to another,
// so the entry must also point back to this renderer.
std::optional<size_t> RenderWorld::IndexOf(const Renderer& renderer) const {
  const size_t index = renderer.worldIndex;
  if (index < seers.size() && seers[index].renderer == &renderer) return index;
  return std::nullopt;
}

// The pointer is good only until the next Add or Drop, which may move the sights.
RenderWorld::Sight* RenderWorld::SightOf(const Renderer& renderer) {
  const std::optional<size_t> index = IndexOf(renderer);
  return index ? &sights[*index] : nullptr;
}

void RenderWorld::BoxChanged(const Renderer& renderer) {
  Sight* sight = SightOf(renderer);
  if (!sight) return;
  const std::optional<Rect> posed = renderer.PosedRect();
  sight->keepsBox = posed.has_value();
  sight->boxKnown = false;
  seers[renderer.worldIndex].posed = posed.value_or(Rect());
}

void RenderWorld::DrawnByParentChanged(const Renderer& renderer, bool value) {
  if (const std::optional<size_t> index = IndexOf(renderer)) marks[*index].drawnByParent = value;
}

bool RenderWorld::IsVisible(const Renderer& renderer) const {
  const std::optional<size_t> index = IndexOf(renderer);
  return index && marks[*index].visible;
}

// A layer is seldom changed, and then every object's is read again.
void RenderWorld::FollowLayers() {
  if (std::exchange(layerChanges, GameObject::LayerChanges()) == layerChanges) return;
  for (Sight& sight : sights) sight.layer = static_cast<uint8_t>(sight.object->GetLayer().Index());
}

bool RenderWorld::IsShownTo(size_t index, const Camera& camera, LayerMask layers) const {
  const Sight& sight = sights[index];
  // For layer 3 the mask is shifted right by three and its lowest bit tested. Overlays are left to
  // FindOverlays.
  if (!sight.ownSight) return !sight.overlay && (layers.bits >> sight.layer & 1) != 0;
  Renderer& renderer = *seers[index].renderer;
  // Stays false if asking the renderer fails, so it is then not drawn.
  bool shown = false;
  Guard(renderer, [&] { shown = !renderer.IsOverlay() && renderer.ShowsTo(camera); });
  return shown;
}

std::optional<Bounds> RenderWorld::BoxOf(size_t index) {
  Sight& sight = sights[index];
  if (!sight.keepsBox) {
    Renderer& renderer = *seers[index].renderer;
    std::optional<Bounds> box;
    Guard(renderer, [&] { box = renderer.WorldBounds(); });
    return box;
  }
  const uint32_t poseVersion = sight.object->PoseVersion();
  // Found again after the object's pose version moves on or after BoxChanged; the zero version set
  // in Add is not relied on, as boxKnown starts false.
  if (!sight.boxKnown || sight.poseVersion != poseVersion) {
    sight.box = TransformedBounds(sight.object->WorldMatrix(), seers[index].posed);
    sight.poseVersion = poseVersion;
    sight.boxKnown = true;
  }
  return sight.box;
}

// What was out of sight in the last frame is likely to be so still, and is first tried by its loose box. What was in
// sight goes straight to its own box, which drawing it wants anyway. A kept box is as cheap as a loose one.
bool RenderWorld::IsInSight(size_t index, const Frustum& frustum) {
  if (!marks[index].visible && !sights[index].keepsBox) {
    Renderer& renderer = *seers[index].renderer;
    std::optional<Bounds> loose;
    if (!Guard(renderer, [&] { loose = renderer.LooseWorldBounds(); })) return false;
    // A loose box that touches proves nothing yet, and the exact box below decides.
    if (loose && !frustum.Touches(*loose)) return false;
  }
  const std::optional<Bounds> box = BoxOf(index);
  return box && frustum.Touches(*box);
}

void RenderWorld::Cull(const Camera& camera, const View& view, std::vector<Renderer*>& found, Sighting sighting) {
  FollowLayers();
  const Frustum frustum(view.worldToClip);
  const LayerMask layers = camera.Layers();
  found.clear();
  for (size_t i = 0; i < sights.size(); ++i) {
    if (marks[i].drawnByParent || !IsShownTo(i, camera, layers) || !IsInSight(i, frustum)) continue;
    found.push_back(seers[i].renderer);
    // Only ever set here, so what several cameras see in one frame adds up.
    if (sighting == Sighting::Counted) marks[i].seen = true;
  }
}

void RenderWorld::FindNear(const Camera& camera, const View& view, std::vector<Renderer*>& found) {
  FollowLayers();
  // Shrinking clip space widens the frustum: a point at x = 2.5w lands at about 0.83w and counts
  // as inside. The height doubles, which is half a view more above and below.
  const Frustum around(glm::scale(Mat4(1), 1.f / NEAR_REACH) * view.worldToClip);
  const LayerMask layers = camera.Layers();
  found.clear();
  for (size_t i = 0; i < sights.size(); ++i) {
    if (marks[i].seen || marks[i].drawnByParent || !IsShownTo(i, camera, layers)) continue;
    const std::optional<Bounds> box = BoxOf(i);
    if (box && around.Touches(*box)) found.push_back(seers[i].renderer);
  }
  // Resting renderers have no sight, so their state and box are asked of them directly.
  for (const Ref<Renderer>& ref : resting) {
    if (!ref || ref->drawnByParent || !ref->Object().IsActiveInHierarchy()) continue;
    Guard(ref, [&] {
      if (!ref->IsOverlay() && ref->ShowsTo(camera) && around.Touches(ref->WorldBounds())) found.push_back(ref.Get());
    });
  }
}

// The order of what is found does not matter: the draw order sorts it.
void RenderWorld::FindOverlays(std::vector<Renderer*>& found, Sighting sighting) {
  found.clear();
  for (const uint32_t i : mayOverlay) {
    const Sight& sight = sights[i];
    if (marks[i].drawnByParent || !(sight.ownSight ? seers[i].renderer->IsOverlay() : sight.overlay)) continue;
    found.push_back(seers[i].renderer);
    if (sighting == Sighting::Counted) marks[i].seen = true;
  }
}

int RenderWorld::PublishVisibility() {
  int count = 0;
  std::vector<std::pair<Ref<Renderer>, bool>> changed;
  for (size_t i = 0; i < marks.size(); ++i) {
    Marks& mark = marks[i];
    // Those drawn by a parent are skipped by the finders and would never be marked, so they count
    // as seen here.
    const bool seen = mark.seen || mark.drawnByParent;
    mark.seen = false;
    count += seen;
    if (seen != mark.visible) changed.emplace_back(seers[i].renderer, seen);
  }
  // Listeners may switch off or destroy renderers that are still waiting their turn.
  for (const auto& [renderer, seen] : changed) {
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    // Looked up anew, since a listener's removal may have moved the entries. A renderer switched
    // off and on again meanwhile has a fresh, invisible mark, so it is not told a second time that
    // it went out of sight.
    const std::optional<size_t> index = IndexOf(*renderer);
    if (index && marks[*index].visible != seen) {
      marks[*index].visible = seen;
      Announce(*renderer, seen);
    }
  }
  return count;
}
