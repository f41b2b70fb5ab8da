/*
 * Finds where a finger must go down to hit an object. TouchArea tries the most certain source
 * first: colliders marked as acting for the object, its own collider, marked ones in its tree, any
 * collider there, what it draws, and last its bare position. ReachablePoint takes the centre of
 * that area unless it is clipped, and TouchablePoints gathers such points for the marked objects.
 * IsBare asks the reverse, whether a pixel hits no marked collider.
 */
#include "playtest/inspect/TouchArea.h"

#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/ScreenArea.h"

namespace Playtest {
namespace {

// The game marks each collider or picture that takes touches with this, whose field says on whose behalf.
constexpr std::string_view TOUCH_MARKER = "Collideable";
constexpr std::string_view MARKER_OWNER = "touchable";

bool TakesTouchesFor(const GameObject& part, const GameObject& owner) {
  const Ref<Component> marker = ComponentOfClass(part, TOUCH_MARKER);
  return marker && ObjectOf(*FieldOf(*marker, MARKER_OWNER)) == &owner;
}

std::optional<Rect> OwnArea(const GameObject& object) {
  for (const Ref<Collider2D>& collider : object.GetComponents<Collider2D>()) {
    // The first active collider decides, even if Project finds no camera for it; later ones are
    // not tried.
    if (collider && collider->IsActiveAndEnabled()) return Project(collider->WorldBounds(), object);
  }
  return std::nullopt;
}

// That of the first object in the tree that has one and is accepted.
template <typename Test>
std::optional<Rect> FirstArea(const GameObject& top, Test accepts) {
  std::optional<Rect> area;
  top.Walk([&](const GameObject& part) {
    // The walk does not stop early, so the check of area is what keeps the first find. An accepted
    // part without an active collider leaves it empty, and the search goes on.
    if (!area && accepts(part)) area = OwnArea(part);
  });
  return area;
}

}  // namespace

std::optional<Rect> TouchArea(const GameObject& object) {
  if (auto area = FirstArea(object, [&](const GameObject& part) { return TakesTouchesFor(part, object); })) return area;
  if (auto area = OwnArea(object)) return area;
  if (auto area = FirstArea(object, AnswersTouches)) return area;
  if (auto area = FirstArea(object, [](const GameObject&) { return true; })) return area;
  if (auto area = DrawnArea(object)) return area;
  // A box whose two corners are the same gives an area without size, but its centre still serves
  // ReachablePoint.
  return Project({object.Position(), object.Position()}, object);
}

std::optional<Vec2> ReachablePoint(const GameObject& object) {
  const auto area = TouchArea(object);
  // Only the centre is tested: an area whose middle is cut off gives no point, even if an edge
  // still shows.
  if (!area || !ClipArea(object).Contains(area->Center())) return std::nullopt;
  return area->Center();
}

bool AnswersTouches(const GameObject& object) { return bool(ComponentOfClass(object, TOUCH_MARKER)); }

std::vector<Vec2> TouchablePoints() {
  std::vector<Vec2> points;
  for (const Ref<GameObject>& object : AllObjects()) {
    if (!AnswersTouches(*object)) continue;
    if (const auto point = ReachablePoint(*object)) points.push_back(*point);
  }
  return points;
}

bool IsBare(Vec2 pixel) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return true;
  return std::ranges::none_of(Physics2D::OverlapPointAll(camera->ScreenToWorld(pixel)),
                              [](const Ref<Collider2D>& collider) { return AnswersTouches(collider->Object()); });
}

}  // namespace Playtest
