#pragma once

#include <span>

#include "engine/text/Alignment.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Fit.h"

// The base of what places its active children. It moves them only when their places change, when it is enabled and
// when it is rebuilt, so in between a tween or a finger may move them.
class Layout : public Component, public SelfSizing {
 public:
  // After the other late updates, which may still add children.
  static constexpr int EXECUTION_ORDER = 100;

  // Places the children now, even while it is disabled.
  void Rebuild() { Arrange(true); }
  // The size that just holds the children and the padding.
  Vec2 PreferredSize() const;

  const Margins& Padding() const { return padding; }
  void SetPadding(const Margins& value) { padding = value; }
  void SetAlignment(Alignment value) { align = value; }

  void UpdateSize() override { Arrange(false); }
  void OnLoaded() override { RectTransform::Of(Object()); }
  void OnEnable() override { Rebuild(); }
  void OnLateUpdate() override { UpdateSize(); }

 protected:
  // Given the children's sizes and the room inside the padding: the size of them all, and the rectangle of each,
  // measured from the room's bottom left.
  virtual Vec2 Measure(std::span<const Vec2> sizes, Vec2 room) const = 0;
  virtual std::vector<Rect> Place(std::span<const Vec2> sizes, Vec2 room) const = 0;

  Alignment align = Alignment::Center;

 private:
  using Children = std::vector<Ref<RectTransform>>;

  Children LaidOutChildren() const;
  Vec2 Room() const;
  void Arrange(bool force);

  Margins padding;
  Fit fit = Fit::None;
  Children placedChildren;
  std::vector<Rect> places;  // from the top left corner
  DESIGNER_FIELDS(Layout, Component, align, padding, fit)
};
