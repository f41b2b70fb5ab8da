/*
 * Arrange does the work for enabling, rebuilding and late updates alike. It lets the children size
 * themselves, fits its own rectangle if asked to, has the derived class place the children, and
 * writes the result to their rectangles. PreferredSize measures in the same way but changes
 * nothing.
 */
#include "engine/ui/layout/Layout.h"

REGISTER(Layout)

namespace {

const Anchors TOP_LEFT{{0, 1}, {0, 1}};

std::vector<Vec2> SizesOf(const std::vector<Ref<RectTransform>>& children) {
  std::vector<Vec2> sizes;
  for (const Ref<RectTransform>& child : children) sizes.push_back(child->LocalRect().Size());
  return sizes;
}

void LetSizeItself(const GameObject& object) {
  for (const Ref<SelfSizing>& sizing : object.GetComponents<SelfSizing>()) {
    if (sizing.As<Component>()->IsEnabled()) sizing->UpdateSize();
  }
}

}  // namespace

Layout::Children Layout::LaidOutChildren() const {
  Children children;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const GameObject& child = Object().Child(i);
    const Ref<RectTransform> rectangle = child.IsActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (rectangle && !rectangle->IgnoresLayout()) children.push_back(rectangle);
  }
  return children;
}

Vec2 Layout::Room() const { return RectTransform::Of(Object()).LocalRect().Size() - padding.Sum(); }

Vec2 Layout::PreferredSize() const { return Measure(SizesOf(LaidOutChildren()), Room()) + padding.Sum(); }

void Layout::Arrange(bool force) {
  const Children children = LaidOutChildren();
  // This comes before the sizes are read, so that a nested layout is measured at its new size.
  for (const Ref<RectTransform>& child : children) LetSizeItself(child->Object());
  const std::vector<Vec2> sizes = SizesOf(children);
  // Width goes first and Room is read again for each axis, so the height is measured within the
  // new width.
  for (int axis = 0; axis < 2; ++axis) {
    if (FitsAxis(fit, axis))
      RectTransform::Of(Object()).SetLength(axis, (Measure(sizes, Room()) + padding.Sum())[axis]);
  }

  const Vec2 room = Room();
  std::vector<Rect> wanted = Place(sizes, room);
  // Turns places counted from the room's bottom left into places from the rectangle's top left,
  // where y is negative: with a room 100 high and 10 of padding above, y 80 becomes -30.
  for (Rect& place : wanted) {
    place.x += padding.min.x;
    place.y -= room.y + padding.max.y;
  }
  // The comparison is with the places last given, not with where the children are now, so a child
  // that something else moved is left there.
  if (!force && wanted == places && children == placedChildren) return;
  places = std::move(wanted);
  placedChildren = children;
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->SetAnchors(TOP_LEFT);
    children[i]->SetSize(places[i].Size());
    // An anchored position is that of the pivot: a child 40 wide at x 10 with its pivot at 0.5
    // gets 30.
    children[i]->SetAnchoredPosition(places[i].Min() + places[i].Size() * children[i]->Pivot());
  }
}
