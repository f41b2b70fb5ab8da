#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class ScrollView;

// An arrow that scrolls a list for as long as it is held, and shrinks a little meanwhile.
class ArrowScroll : public Component, public PointerPressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { scroll = true; }
  void OnPointerUp(const PointerEvent&) override { scroll = false; }

 private:
  // Hidden under the finger, it would never hear that the finger lifts.
  void OnDisable() override { scroll = false; }
  void OnUpdate() override;

  Ref<ScrollView> scrollRect;
  Vec2 scrollSpeed{0};  // In whole lists a second.
  float scaleSpeed = 1;
  float minScale = 0.75f;
  float maxScale = 1;
  bool scroll = false;
  DESIGNER_FIELDS(ArrowScroll, Component, scrollRect, scrollSpeed, scaleSpeed, minScale, maxScale)
};
