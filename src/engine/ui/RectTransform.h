#pragma once

#include <array>

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

// Gives an object a rectangle that hangs in its parent's. The pivot is the object's own position, so moving the object
// and setting the anchored position are the same thing. In content, the object's `position` is the anchored one.
class RectTransform : public Component {
 public:
  static constexpr int EXECUTION_ORDER = -200;

  // The object's rectangle; one is added, of its graphic's own size, if it has none.
  static RectTransform& Of(GameObject& object);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
  // How much larger it is than the span of its anchors: simply its size, on an axis where it does not stretch.
  Vec2 Size() const { return size.value_or(Vec2(0)); }
  void SetSize(Vec2 value);
  // These make it that large, stretched or not.
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  void SetLength(int axis, float length);

  // Changing these keeps the anchored position and the size, so the rectangle moves.
  const Anchors& GetAnchors() const { return anchor; }
  void SetAnchors(const Anchors& value);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  // From the anchors' corners to its own: bottom left, and top right.
  Vec2 OffsetMin() const { return AnchoredPosition() - Size() * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + Size(); }
  void SetOffsets(Vec2 min, Vec2 max);

  // About the pivot, before the object's scale and rotation.
  const Rect& LocalRect() const { return rect; }
  float Width() const { return rect.width; }
  float Height() const { return rect.height; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  bool IgnoresLayout() const { return ignoreLayout; }

  // These see the rectangle through its canvas. Screen points are pixels from the bottom left.
  Rect ScreenRect() const;
  Vec2 ScreenPosition() const;
  // The point of the rectangle's plane under the pixel. None where a scale of zero leaves no plane.
  std::optional<Vec2> ScreenToLocal(Vec2 pixel) const { return ScreenToLocal(pixel, CanvasView()); }
  std::optional<Vec2> ScreenToLocal(Vec2 pixel, const View& view) const;
  bool ContainsScreenPoint(Vec2 pixel) const;
  // Puts the pivot under the pixel, in whichever space the canvas is: for following a finger.
  void MoveToScreenPoint(Vec2 pixel);

  void OnLoaded() override { Place(); }
  void OnCreate() override { Place(); }
  void OnCloned(const Component& original) override;
  void OnParentChanged() override;

 private:
  // Turns what content wrote into a place, once.
  void Place();
  // Works out the rectangle and the object's position from the anchored one, and passes a change on to the children.
  void Apply(Vec2 anchoredPosition);
  Rect ParentRect() const;
  View CanvasView() const;

  std::optional<Vec2> size;  // content may leave it out: the graphic's own, and 0 where it stretches
  Anchors anchor;
  Vec2 pivot{0.5f};
  std::optional<Margins> margins;  // content's way to give the stretched axes: the gaps to the anchors
  bool ignoreLayout = false;

  bool placed = false;
  Rect rect;
  Vec2 anchorPoint{0};  // in the parent's space
  Vec2 anchored{0};     // as last set; kept so that resizing the parent adds no rounding
  Ref<GameObject> knownParent;
  DESIGNER_FIELDS(RectTransform, Component, size, anchor, pivot, margins, ignoreLayout)
  SHOWN_STATE(AnchoredPosition(), Width(), Height())
};
