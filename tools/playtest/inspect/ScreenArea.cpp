/*
 * Turns objects into rectangles in screen pixels. DrawnParts walks an object's tree and asks
 * AreaOf for the rectangle of each component: graphics on a canvas give their own screen
 * rectangle, while other renderers have their world box put through Project. DrawnArea joins those
 * rectangles into one, and IsVisible tests them one by one against the ClipArea of the object they
 * sit on. Nothing is kept between calls, so each answer describes the scene at that moment.
 */
#include "playtest/inspect/ScreenArea.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Playtest {
namespace {

// A camera fits only if it has no target of its own and its layers include the object's. The main
// camera wins over the others, then the order of Camera::All decides. Null if none fits.
Ref<Camera> CameraFor(const GameObject& object) {
  const auto shows = [&](const Ref<Camera>& camera) {
    return camera && !camera->Target() && camera->Layers().Contains(object.GetLayer());
  };
  if (shows(Camera::Main())) return Camera::Main();
  const std::vector<Ref<Camera>> cameras = Camera::All();
  const auto found = std::ranges::find_if(cameras, shows);
  return found != cameras.end() ? *found : nullptr;
}

std::optional<View> ViewOf(const GameObject& object) {
  // A canvas settles the view before any camera is looked for, so the layer test does not apply to
  // what lies under one.
  if (const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>()) return canvas->GetView();
  const Ref<Camera> camera = CameraFor(object);
  return camera ? std::optional(camera->GetView()) : std::nullopt;
}

// Only an alpha of zero counts, on the component or on an enabled group at its own object or
// above. Alphas are not multiplied: 0.1 under a group of 0.1 still counts as drawn.
bool IsFadedOut(const Component& component) {
  const auto* tinted = dynamic_cast<const Tintable*>(&component);
  if (tinted && tinted->Alpha() <= 0) return true;
  for (Ref<GameObject> above = component.Object(); above; above = above->Parent()) {
    const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && group->Alpha() <= 0) return true;
  }
  return false;
}

std::optional<Rect> AreaOf(const Graphic& graphic) {
  const Ref<Canvas> canvas = graphic.GetComponentInParent<Canvas>();
  const Ref<Mask> mask = graphic.GetComponent<Mask>();
  const bool showsNothing = dynamic_cast<const TouchArea*>(&graphic) || (mask && !mask->ShowsGraphic());
  if (showsNothing || !canvas || !canvas->IsActiveAndEnabled() || IsFadedOut(graphic)) return std::nullopt;
  return graphic.Rectangle().ScreenRect();
}

std::optional<Rect> AreaOf(const Renderer& renderer) {
  // A canvas shows only through its graphics.
  if (dynamic_cast<const Canvas*>(&renderer) || IsFadedOut(renderer)) return std::nullopt;
  return Project(renderer.WorldBounds(), renderer.Object());
}

std::optional<Rect> AreaOf(const Ref<Component>& component) {
  if (!component || !component->IsActiveAndEnabled()) return std::nullopt;
  if (const Ref<Graphic> graphic = component.As<Graphic>()) return AreaOf(*graphic);
  if (const Ref<Renderer> renderer = component.As<Renderer>()) return AreaOf(*renderer);
  return std::nullopt;
}

bool CutsChildren(const GameObject& object) {
  const Ref<Mask> mask = object.GetComponent<Mask>();
  const Ref<RectMask> rectMask = object.GetComponent<RectMask>();
  // An inverted mask does not count, so its rectangle never narrows ClipArea.
  return (mask && mask->IsEnabled() && !mask->IsInverted()) || (rectMask && rectMask->IsEnabled());
}

// One for each component in the tree that draws something.
std::vector<std::pair<Ref<Component>, Rect>> DrawnParts(const GameObject& object) {
  std::vector<std::pair<Ref<Component>, Rect>> parts;
  for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
    const auto area = AreaOf(component);
    // Flat or empty rectangles stop here, so they cannot stretch the area that DrawnArea puts
    // together.
    if (HasSize(area)) parts.emplace_back(component, *area);
  }
  return parts;
}

}  // namespace

std::optional<Rect> Project(const Bounds& box, const GameObject& object) {
  const auto view = ViewOf(object);
  if (!view) return std::nullopt;

  // Starts inside out, so that the first corner sets both ends.
  Vec2 min(Math::INFINITE);
  Vec2 max(-Math::INFINITE);
  // Each bit of the number picks an end on one axis: 5 is 101 in binary, so x and z come from
  // box.max and y from box.min. All eight are needed, since in a turned view any of them may lie
  // outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec2 pixel = view->WorldToPixel(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromMinMax(min, max);
}

std::optional<Rect> DrawnArea(const GameObject& object) {
  std::optional<Rect> whole;
  for (const auto& [component, area] : DrawnParts(object)) {
    // Gaps are included: 0,0..10,10 and 20,5..30,8 give 0,0..30,10.
    whole = whole ? Rect::FromMinMax(glm::min(whole->Min(), area.Min()), glm::max(whole->Max(), area.Max())) : area;
  }
  return whole;
}

Rect ClipArea(const GameObject& object) {
  Rect area = Rect::FromMinMax(Vec2(0), Screen::Size());
  // Begins with the parent, as a mask cuts the children and not its own object. The first object
  // with a canvas ends the climb: its own mask still counts, those above it do not. If the object
  // itself has the canvas, no mask applies.
  for (const GameObject* inner = &object; inner->Parent() && !inner->GetComponent<Canvas>();) {
    inner = inner->Parent().Get();
    if (CutsChildren(*inner)) area = Intersection(area, inner->GetComponent<RectTransform>()->ScreenRect());
  }
  return area;
}

bool IsVisible(const GameObject& object) {
  return std::ranges::any_of(DrawnParts(object), [](const auto& part) {
    // Taken from the object that holds the part, not from the one asked about, because a mask may
    // lie between the two.
    const Rect clip = ClipArea(part.first->Object());
    return HasSize(clip) && part.second.Overlaps(clip);
  });
}

}  // namespace Playtest
