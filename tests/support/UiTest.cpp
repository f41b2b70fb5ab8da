/*
 * Drives the UI with simulated fingers: each call pushes an event into Input and runs frames so
 * that the UI reacts. The last place of each finger is remembered, so Release lifts it where it
 * was. The matchers below compare points and rectangles with some slack.
 */
#include "support/UiTest.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

UiTest::UiTest() { Screen::SetSize(400, 300); }

Ref<GameObject> UiTest::SpawnCanvas(const std::string& childrenYaml) {
  // The children are pasted in below their key, so they have to be YAML list items.
  return Spawn("name: Canvas\nCanvas:\nchildren:\n" + childrenYaml);
}

GameObject& UiTest::Named(std::string_view name) { return *FindObject(name, Inactive::Include); }

void UiTest::Press(Vec2 pixel, int finger) {
  // The assignment both stores the place for Release and passes it to the event.
  Input::Push(FingerEvent{FingerEvent::Action::Down, finger, fingers[finger] = pixel});
  RunFrames();
}

void UiTest::MoveTo(Vec2 pixel, int finger) {
  Input::Push(FingerEvent{FingerEvent::Action::Move, finger, fingers[finger] = pixel});
  RunFrames();
}

void UiTest::Release(int finger) {
  Input::Push(FingerEvent{FingerEvent::Action::Up, finger, fingers[finger]});
  RunFrames();
}

void UiTest::Tap(Vec2 pixel) {
  Press(pixel);
  Release();
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float slack) {
  return testing::AllOf(testing::ResultOf(
                            "x", [](Vec2 point) { return point.x; }, testing::FloatNear(expected.x, slack)),
                        testing::ResultOf(
                            "y", [](Vec2 point) { return point.y; }, testing::FloatNear(expected.y, slack)));
}

testing::Matcher<Rect> Spans(Vec2 min, Vec2 max) {
  return testing::AllOf(testing::Property("min", &Rect::Min, IsNear(min)),
                        testing::Property("max", &Rect::Max, IsNear(max)));
}

// GoogleTest prints a Rect through this when a check fails, as "10,20..40,60" for its two corners.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << ".." << rect.Max().x << "," << rect.Max().y;
}
