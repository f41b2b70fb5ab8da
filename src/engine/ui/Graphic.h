#pragma once

#include "engine/render/frame/DrawList.h"
#include "engine/ui/RectTransform.h"

// The base of what a canvas draws and fingers hit. An object has at most one, and always a RectTransform with it.
// Parents are drawn first, and later siblings over earlier ones.
class Graphic : public Component, public Tintable {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  // Whether it catches fingers. How transparent it is does not matter.
  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  RectTransform& Rectangle() const;
  // The rectangle with its touch padding.
  Rect TouchRect() const { return touchPadding.Outside(Rectangle().LocalRect()); }
  // The size that it has when content gives none.
  virtual Vec2 NativeSize() { return Vec2(0); }
  // The tint comes from the groups and controls above it, and multiplies its own colour.
  virtual void Draw(DrawList& list, Color tint) = 0;

  void OnLoaded() override;
  void OnCreate() override { Rectangle(); }

 protected:
  Color color;
  bool raycastTarget = true;

 private:
  Margins touchPadding;
  mutable Ref<RectTransform> rectangle;
  DESIGNER_FIELDS(Graphic, Component, color, raycastTarget, touchPadding)
};

// Catches fingers and shows nothing.
class TouchArea : public Graphic {
 public:
  void Draw(DrawList&, Color) override {}
  DESIGNER_FIELDS(TouchArea, Graphic)
};
