#pragma once

#include <array>

#include "engine/ui/widgets/Scrollbar.h"

// Lets a finger drag its content behind a viewport, and lets it glide on afterwards, whatever the time scale. Cutting
// the content off is left to a RectMask or a Mask. Content smaller than the viewport rests where its pivot says.
class ScrollView : public Component, public DragHandler {
 public:
  // After the layouts, which size the content.
  static constexpr int EXECUTION_ORDER = 200;

  RectTransform& Content() const { return *content; }
  // The content's parent.
  RectTransform& Viewport() const { return RectTransform::Of(*content->Object().Parent()); }
  Ref<Scrollbar> HorizontalScrollbar() const { return horizontalBar; }
  Ref<Scrollbar> VerticalScrollbar() const { return verticalBar; }

  bool IsHorizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool IsVertical() const { return vertical; }
  void SetStep(float value) { step = value; }
  void SetVertical(bool value) { vertical = value; }

  // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it ends a glide.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedX(float x) { SetNormalized(0, x); }
  void SetNormalizedY(float y) { SetNormalized(1, y); }

  // Of the content, in its parent's units a second.
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value) { velocity = value; }
  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return draggingFinger.has_value(); }

  void OnMayDrag(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  // With the normalised position, in each frame in which the content moved.
  Event<Vec2> onScrolled;

 private:
  // The anchored positions at which the content shows its two ends. `atStart` is the greater.
  struct Travel {
    Vec2 atStart;
    Vec2 atEnd;
    Vec2 viewSize;
  };

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Travel GetTravel() const;
  void SetNormalized(int axis, float value);
  void Glide(float seconds);
  void UpdateBars();

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;  // may be pulled past its ends, and springs back
  bool inertia = true;
  float deceleration = 0.135f;  // the share of its speed that is left after a second
  // Above zero, a glide that a finger let go comes to rest only a whole number of these from the start, as a list of
  // cards on a card. Where code puts the content, it stays.
  float step = 0;
  OptionalRef<Scrollbar> horizontalBar;
  OptionalRef<Scrollbar> verticalBar;

  std::optional<int> draggingFinger;
  Vec2 grip{0};  // from the finger to the content
  Vec2 velocity{0};
  std::array<std::optional<float>, 2> stepTarget;  // the step that a slow glide makes for, on each axis
  std::array<bool, 2> letGo{};                     // a finger let the content go, and it has not come to rest yet
  Vec2 lastPosition{0};
  DESIGNER_FIELDS(ScrollView, Component, content, horizontal, vertical, elastic, inertia, deceleration, step,
                  horizontalBar, verticalBar)
  SHOWN_STATE(NormalizedPosition())
};
