#pragma once

#include "engine/ui/RectTransform.h"

// Shows the children only inside the shape of this object's graphic, or only outside it. Fingers are stopped outside
// its rectangle, unless it is inverted.
class Mask : public Component {
 public:
  bool IsInverted() const { return inverted; }
  bool ShowsGraphic() const { return showGraphic; }

  void OnLoaded() override;

 private:
  bool inverted = false;
  bool showGraphic = false;
  DESIGNER_FIELDS(Mask, Component, inverted, showGraphic)
};

// Cuts off what the children show and catch outside this object's rectangle. Cheaper than a Mask; it must be upright.
class RectMask : public Component {
 public:
  void OnLoaded() override { RectTransform::Of(Object()); }
  void OnCreate() override { RectTransform::Of(Object()); }
  DESIGNER_FIELDS(RectMask, Component)
};
