/*
 * Keeps an object's rectangle and local position in step with its parent's rectangle. Place runs
 * once, to turn the position, size and margins from content into an anchored position and a size.
 * After that the setters end in Apply, which moves the object and passes a changed rectangle on to
 * the placed children. The screen methods look at the result through the view of the canvas above.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/canvas/Canvas.h"

REGISTER(RectTransform)

RectTransform& RectTransform::Of(GameObject& object) {
  Ref<RectTransform> found = object.GetComponent<RectTransform>();
  if (!found) found = object.AddComponent<RectTransform>();
  // The caller may come before this component's own OnLoaded; once it is placed, the call does
  // nothing.
  found->Place();
  return *found;
}

void RectTransform::Place() {
  if (std::exchange(placed, true)) return;
  knownParent = Object().Parent();
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  Vec2 position = Object().LocalPosition();
  Vec2 wanted = size.value_or(graphic ? graphic->NativeSize() : Vec2(0));
  for (int axis = 0; axis < 2; ++axis) {
    // Left alone where the axis does not stretch, or where a size was given without margins.
    // Otherwise margins of 10 and 20 give a size of -30, and with a pivot of 0.5 they move the
    // position by 10 - 15 = -5.
    if (anchor.min[axis] == anchor.max[axis] || (size && !margins)) continue;
    const Margins gaps = margins.value_or(Margins{});
    wanted[axis] = -gaps.Sum()[axis];
    position[axis] += gaps.min[axis] + wanted[axis] * pivot[axis];
  }
  size = wanted;
  margins.reset();
  Apply(position);
}

void RectTransform::OnCloned(const Component& original) {
  Apply(static_cast<const RectTransform&>(original).AnchoredPosition());
}

// An object that kept its local pose keeps its place by the anchors; one that kept its world pose stays where it is.
void RectTransform::OnParentChanged() {
  if (!placed || std::exchange(knownParent, Object().Parent()) == Object().Parent()) return;
  const Vec2 local = Object().LocalPosition();
  // Apply wrote exactly this sum, and the anchor point is still the one under the old parent, so
  // equality means that the local position has not changed since.
  const bool keptLocalPose = local == anchorPoint + anchored;
  // Goes first because it works out the new parent's anchor point, from which the next line
  // measures the kept position.
  Apply(anchored);
  if (!keptLocalPose) Apply(local - anchorPoint);
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local = Object().LocalPosition();
  return local == anchorPoint + anchored ? anchored : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) { Apply(value); }

void RectTransform::SetSize(Vec2 value) {
  size = value;
  Apply(AnchoredPosition());
}

void RectTransform::SetLength(int axis, float length) {
  Vec2 value = Size();
  // In a parent 800 wide with anchors from 0 to 1, a length of 600 is stored as -200.
  value[axis] = length - ParentRect().Size()[axis] * (anchor.max[axis] - anchor.min[axis]);
  SetSize(value);
}

void RectTransform::SetAnchors(const Anchors& value) {
  anchor = value;
  Apply(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Apply(AnchoredPosition());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  size = max - min;
  Apply(min + *size * pivot);
}

Rect RectTransform::ParentRect() const {
  const Ref<GameObject> parent = Object().Parent();
  const Ref<RectTransform> above = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return above ? above->rect : Rect{};
}

void RectTransform::Apply(Vec2 anchoredPosition) {
  const Rect parent = ParentRect();
  const Vec2 span = parent.Size() * (anchor.max - anchor.min);
  anchorPoint = parent.Min() + parent.Size() * anchor.min + span * pivot;
  anchored = anchoredPosition;
  Object().SetLocalPosition(Vec3(anchorPoint + anchored, Object().LocalPosition().z));

  const Vec2 extent = span + Size();
  const Rect changed{-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
  // Moving alone leaves the children be, as their anchors lie in this rectangle's local space.
  if (std::exchange(rect, changed) == changed) return;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const Ref<RectTransform> child = Object().Child(i).GetComponent<RectTransform>();
    // The argument is read before the child's anchor point changes, so a child that was moved
    // directly keeps that move. An unplaced child still holds the position from content, which
    // Place has yet to read.
    if (child && child->placed) child->Apply(child->AnchoredPosition());
  }
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
  const Vec2 max = rect.Max();
  return {corner(rect.x, rect.y), corner(rect.x, max.y), corner(max.x, max.y), corner(max.x, rect.y)};
}

View RectTransform::CanvasView() const {
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  return canvas ? canvas->GetView() : View::OfPixels(Screen::Size());
}

Rect RectTransform::ScreenRect() const {
  const View view = CanvasView();
  Vec2 min(Math::INFINITE), max(-Math::INFINITE);
  for (const Vec3& corner : WorldCorners()) {
    const Vec2 pixel = view.WorldToPixel(corner);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromMinMax(min, max);
}

Vec2 RectTransform::ScreenPosition() const { return CanvasView().WorldToPixel(Object().Position()); }

// Inverts the map from the plane alone to the screen, which a z scale of zero leaves whole.
std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel, const View& view) const {
  const glm::dmat4 toClip = glm::dmat4(view.worldToClip) * glm::dmat4(Object().WorldMatrix());
  // The plane has a local z of 0 and the clip depth is not needed, which leaves a 3 by 3 matrix.
  const auto column = [&](int i) { return glm::dvec3(toClip[i].x, toClip[i].y, toClip[i].w); };
  const glm::dmat3 planeToClip(column(0), column(1), column(3));
  if (glm::determinant(planeToClip) == 0) return std::nullopt;
  const glm::dvec3 local = glm::inverse(planeToClip) * glm::dvec3(pixel / view.pixelSize * 2.f - 1.f, 1);
  // z is 1 / w here, so a point behind the viewer is refused; the negated test refuses NaN too.
  if (!(local.z > 0)) return std::nullopt;
  return Vec2(local.x / local.z, local.y / local.z);
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const {
  const std::optional<Vec2> local = ScreenToLocal(pixel);
  return local && rect.Contains(*local);
}

void RectTransform::MoveToScreenPoint(Vec2 pixel) {
  const Ref<GameObject> parent = Object().Parent();
  const Ref<RectTransform> plane = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
  const std::optional<Vec2> local = plane ? plane->ScreenToLocal(pixel) : std::nullopt;
  if (!local) return;
  // The plane may belong to an object further up than the parent, so the point goes through world
  // space.
  const Vec2 inParent = parent->InverseTransformPoint(plane->Object().TransformPoint(Vec3(*local, 0)));
  Apply(inParent - anchorPoint);
}
