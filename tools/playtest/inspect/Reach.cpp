/*
 * Works out which pixels of the screen belong to an object's touches. An object's touch area is
 * sought through a row of fallbacks, from parts marked for it down to its bare position. One kind
 * of point is simply the centre of that area; the other is found by probing a grid and asking,
 * through the camera and the physics, who would take a finger at each place. The interface is
 * asked before the room's colliders, since a picture there keeps the finger from them.
 */
#include "playtest/inspect/Reach.h"

#include "engine/physics/2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "playtest/inspect/Inspection.h"
#include "playtest/inspect/ScreenArea.h"

namespace Playtest {
namespace {

// The game marks each collider or picture that takes touches with this, whose field says on whose behalf.
constexpr std::string_view TOUCH_MARKER = "Collideable";
// Read by a single name, so FieldOf either gives a value or throws; that is why its result is used
// unchecked below.
constexpr std::string_view MARKER_OWNER = "touchable";

// The marker can sit on one object and name another, so the owner is compared and not the part. An
// empty owner matches nobody.
bool TakesTouchesFor(const GameObject& part, const GameObject& owner) {
  const Ref<Component> marker = ComponentOfClass(part, TOUCH_MARKER);
  return marker && ObjectOf(*FieldOf(*marker, MARKER_OWNER)) == &owner;
}

std::optional<Rect> OwnArea(const GameObject& object) {
  for (const Ref<Collider2D>& collider : object.GetComponents<Collider2D>()) {
    // The first enabled collider settles the area, and the picture is not looked at then.
    if (collider && collider->IsActiveAndEnabled()) return Project(collider->WorldBounds(), object);
  }
  const Ref<Graphic> graphic = object.GetComponent<Graphic>();
  if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget()) return std::nullopt;
  return Project(TransformedBounds(object.WorldMatrix(), graphic->TouchRect()), object);
}

bool Anything(const GameObject&) { return true; }

// On behalf of whom the room would take a finger there: the first collider under it that is marked for somebody.
Ref<GameObject> FirstTaker(Vec2 pixel) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || IsOnInterface(pixel)) return nullptr;
  for (const Ref<Collider2D>& collider : Physics2D::OverlapPointAll(camera->ScreenToWorld(pixel))) {
    const Ref<Component> marker = collider ? ComponentOfClass(collider->Object(), TOUCH_MARKER) : nullptr;
    const Ref<GameObject> owner = marker ? ObjectOf(*FieldOf(*marker, MARKER_OWNER)) : nullptr;
    // Colliders without a marker, or whose marker names nobody, let the search go on to the next
    // one.
    if (owner) return owner;
  }
  return nullptr;
}

// That of the first object in the tree that has one and is accepted.
template <typename Test>
std::optional<Rect> FirstArea(const GameObject& top, Test accepts) {
  std::optional<Rect> area;
  top.Walk([&](const GameObject& part) {
    // The walk goes on after a find, so the test of `area` is what keeps the first. An accepted
    // part without an area of its own is passed over.
    if (!area && accepts(part)) area = OwnArea(part);
  });
  return area;
}

}  // namespace

// The order matters, as each step is a weaker guess than the one before. Parts marked for the
// object come first, as they can lie elsewhere than its own shape. An object that answers touches
// itself takes a part's area before its own rectangle; for others the rectangle goes first, if it
// has a size. The last resort is an area of no size at the object's position.
std::optional<Rect> TouchedArea(const GameObject& object) {
  if (auto area = FirstArea(object, [&](const GameObject& part) { return TakesTouchesFor(part, object); })) return area;
  if (auto area = OwnArea(object)) return area;
  if (auto area = AnswersTouches(object) ? FirstArea(object, Anything) : std::nullopt) return area;
  const Ref<RectTransform> rectangle = object.GetComponent<RectTransform>();
  if (rectangle && HasSize(rectangle->ScreenRect())) return rectangle->ScreenRect();
  if (auto area = FirstArea(object, AnswersTouches)) return area;
  if (auto area = FirstArea(object, Anything)) return area;
  if (auto area = DrawnArea(object)) return area;
  return Project({object.Position(), object.Position()}, object);
}

std::optional<Vec2> ReachablePoint(const GameObject& object) {
  const auto area = TouchedArea(object);
  // Just the centre is tested: an object half in view whose centre is outside gives nothing, and
  // one covered by another still gives its centre.
  if (!area || !ClipArea(object).Contains(area->Center())) return std::nullopt;
  return area->Center();
}

std::optional<Vec2> UncoveredPoint(const GameObject& object) { return UncoveredPoint(object, 0); }

std::optional<Vec2> UncoveredPoint(const GameObject& object, float margin) {
  constexpr int STEPS = 4;   // On each side of the centre, across and up.
  constexpr int AROUND = 8;  // Points on the ring of the margin.
  const auto area = TouchedArea(object);
  if (!area) return std::nullopt;
  const Rect clip = ClipArea(object);
  std::vector<Vec2> points;
  for (int across = -STEPS; across <= STEPS; ++across) {
    for (int up = -STEPS; up <= STEPS; ++up) {
      // Nine by nine points, a tenth of the size apart. In an area 200 wide they lie up to 80 from
      // the centre, while the edge is at 100, so no probe falls on the edge itself.
      points.push_back(area->Center() + area->Size() * Vec2(across, up) * (0.5f / (STEPS + 1)));
    }
  }
  // Sorted by distance, the first point that passes is the nearest of the grid; the stable sort
  // keeps equally near ones in a fixed order.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, area->Center()); });
  // FirstTaker gives the owner that a marker names, and nothing where the interface is hit, so an
  // object that no marker names gets no point here.
  const auto takenHere = [&](Vec2 point) { return clip.Contains(point) && FirstTaker(point) == &object; };
  const auto clearAround = [&](Vec2 point) {
    // Tests the ring at every 45 degrees; with a margin of 0 the loop does not run and the point
    // alone decides.
    for (int step = 0; margin > 0 && step < AROUND; ++step) {
      const float angle = 2 * Math::PI * static_cast<float>(step) / AROUND;
      if (!takenHere(point + margin * Vec2(std::cos(angle), std::sin(angle)))) return false;
    }
    return true;
  };
  for (const Vec2& point : points) {
    if (takenHere(point) && clearAround(point)) return point;
  }
  return std::nullopt;
}

// Looks at the object alone, not at its children, and a marker counts whomever it names.
bool AnswersTouches(const GameObject& object) {
  return ComponentOfClass(object, TOUCH_MARKER) || object.GetComponent<PointerPressHandler>() ||
         object.GetComponent<PointerClickHandler>() || object.GetComponent<DragHandler>();
}

std::vector<Vec2> TouchablePoints() {
  std::vector<Vec2> points;
  for (const Ref<GameObject>& object : AllObjects()) {
    if (!AnswersTouches(*object)) continue;
    if (const auto point = ReachablePoint(*object)) points.push_back(*point);
  }
  return points;
}

bool IsOnInterface(Vec2 pixel) {
  const Ref<GameObject> hit = PointerSystem::Instance().HitAt(pixel);
  // A hit on an object without a Graphic does not count as the interface.
  return hit && hit->GetComponent<Graphic>();
}

bool IsBare(Vec2 pixel) {
  if (IsOnInterface(pixel)) return false;
  const Ref<Camera> camera = Camera::Main();
  // Without a camera no pixel can be traced to a collider, so the interface alone decides.
  if (!camera) return true;
  // Asks about each collider's own object and not FirstTaker, so that press, click and drag
  // handlers count as well as markers.
  return std::ranges::none_of(Physics2D::OverlapPointAll(camera->ScreenToWorld(pixel)),
                              [](const Ref<Collider2D>& collider) { return AnswersTouches(collider->Object()); });
}

}  // namespace Playtest
