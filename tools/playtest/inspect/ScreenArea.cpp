#include "playtest/inspect/ScreenArea.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Playtest {
namespace {

Ref<Camera> CameraFor(const GameObject& object) {
  const auto shows = [&](const Ref<Camera>& camera) {
    return camera && !camera->Target() && camera->Layers().Contains(object.GetLayer());
  };
  if (shows(Camera::Main())) return Camera::Main();
  const std::vector<Ref<Camera>> cameras = Camera::All();
  const auto found = std::ranges::find_if(cameras, shows);
  return found != cameras.end() ? *found : nullptr;
}

bool HasSize(const std::optional<Rect>& area) { return area && area->width > 0 && area->height > 0; }

bool IsTransparent(const Component& component) {
  const auto* tinted = dynamic_cast<const Tintable*>(&component);
  return tinted && tinted->Alpha() <= 0;
}

std::optional<Rect> AreaOf(const Component& component) {
  if (!component.IsActiveAndEnabled() || IsTransparent(component)) return std::nullopt;
  const auto* renderer = dynamic_cast<const Renderer*>(&component);
  return renderer ? Project(renderer->WorldBounds(), component.Object()) : std::nullopt;
}

// One for each component in the tree that draws something.
std::vector<std::pair<Ref<Component>, Rect>> DrawnParts(const GameObject& object) {
  std::vector<std::pair<Ref<Component>, Rect>> parts;
  for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
    const auto area = component ? AreaOf(*component) : std::nullopt;
    if (HasSize(area)) parts.emplace_back(component, *area);
  }
  return parts;
}

}  // namespace

std::optional<Rect> Project(const Bounds& box, const GameObject& object) {
  const Ref<Camera> camera = CameraFor(object);
  if (!camera) return std::nullopt;

  const Vec3 center = camera->WorldToScreen(box.Center());
  Bounds seen{center, center};
  for (int corner = 0; corner < 8; ++corner) {
    seen.Encapsulate(camera->WorldToScreen(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4))));
  }
  return Rect::FromMinMax(seen.min, seen.max);
}

std::optional<Rect> DrawnArea(const GameObject& object) {
  std::optional<Rect> whole;
  for (const auto& [component, area] : DrawnParts(object)) {
    whole = whole ? Rect::FromMinMax(glm::min(whole->Min(), area.Min()), glm::max(whole->Max(), area.Max())) : area;
  }
  return whole;
}

Rect ClipArea(const GameObject&) { return Rect::FromMinMax(Vec2(0), Screen::Size()); }

bool IsVisible(const GameObject& object) {
  return std::ranges::any_of(DrawnParts(object), [](const auto& part) {
    const Rect clip = ClipArea(part.first->Object());
    return HasSize(clip) && part.second.Overlaps(clip);
  });
}

}  // namespace Playtest
