#pragma once

#include "engine/ui/RectTransform.h"
#include "support/GraphicsTest.h"

// A screen of 400 by 300 pixels, and fingers to put on it. Each finger call takes one frame.
class UiTest : public GraphicsTest {
 protected:
  UiTest();

  // A screen canvas on which a unit is a pixel, with these children. Its middle is at (200, 150).
  Ref<GameObject> SpawnCanvas(const std::string& childrenYaml);
  // Also finds what is switched off.
  static GameObject& Named(std::string_view name);
  template <class T>
  static T& Named(std::string_view name) {
    return *Named(name).GetComponent<T>();
  }

  void Press(Vec2 pixel, int finger = 0);
  void MoveTo(Vec2 pixel, int finger = 0);
  void Release(int finger = 0);
  void Tap(Vec2 pixel);

 private:
  std::map<int, Vec2> fingers;
};

testing::Matcher<Vec2> IsNear(Vec2 expected, float slack = 0.01f);
testing::Matcher<Rect> Spans(Vec2 min, Vec2 max);

void PrintTo(const Rect& rect, std::ostream* out);
