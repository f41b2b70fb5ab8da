#pragma once

#include <optional>

#include "engine/scene/GameObject.h"

// Where objects show on the screen, in pixels from its bottom left.
namespace Playtest {

inline bool HasSize(const std::optional<Rect>& area) { return area && area->width > 0 && area->height > 0; }
// Has no size if they do not meet.
inline Rect Intersection(const Rect& one, const Rect& other) {
  return Rect::FromMinMax(glm::max(one.Min(), other.Min()), glm::min(one.Max(), other.Max()));
}

// A box in the world as the object's canvas or camera sees it. Nothing if no camera on the screen looks at the object.
std::optional<Rect> Project(const Bounds& box, const GameObject& object);

// Around all that the object and its children draw. Nothing if they draw nothing, or only what is fully transparent.
std::optional<Rect> DrawnArea(const GameObject& object);
// The part of the screen where it can show at all: less than the whole inside a mask.
Rect ClipArea(const GameObject& object);
// Whether some of it is drawn on screen. Being covered by something else does not count against it.
bool IsVisible(const GameObject& object);

}  // namespace Playtest
