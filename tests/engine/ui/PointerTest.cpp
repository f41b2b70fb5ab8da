/*
 * Moves simulated fingers over spawned content and checks which objects hear of it, in which
 * order, and what lies at a pixel. Small components, the ears, note a call as the object's name
 * and a word in one shared list, which keeps the order across objects. Taking the list also
 * empties it, so the next expectation starts from nothing. The hit tests at the end skip the
 * gestures and ask the pointer system directly.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/ui/pointer/PointerSystem.h"
#include "support/UiTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Heard : Singleton<Heard> {
  std::vector<std::string> calls;
};

class PointerEar : public Component {
 protected:
  void Note(const char* what) { Heard::Instance().calls.push_back(Object().Name() + " " + what); }
  INLINE_DESIGNER_FIELDS(PointerEar, Component)
};

class TapEar : public PointerEar, public PointerPressHandler, public PointerClickHandler {
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  DESIGNER_FIELDS(TapEar, PointerEar)
};
REGISTER(TapEar)

class DragEar : public PointerEar, public DragHandler {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  DESIGNER_FIELDS(DragEar, PointerEar)
};
REGISTER(DragEar)

class HoverEar : public PointerEar, public PointerHoverHandler {
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  DESIGNER_FIELDS(HoverEar, PointerEar)
};
REGISTER(HoverEar)

class PointerTest : public UiTest {
 protected:
  static std::vector<std::string> TakeCalls() { return std::exchange(Heard::Instance().calls, {}); }
  static std::string NameAt(Vec2 pixel) {
    const Ref<GameObject> hit = PointerSystem::Instance().HitAt(pixel);
    return hit ? hit->Name() : "";
  }

  static constexpr Vec2 MIDDLE{200, 150};
};

}  // namespace

TEST_F(PointerTest, ATapBubblesToTheNearestEnabledHandlerOnly) {
  SpawnCanvas(R"(
    - name: Outer
      TapEar:
      children: [{name: Inner, TapEar: , children: [{RectTransform: 50, TouchArea: }]}])");
  // The touch area has no handler of its own, so the tap climbs to Inner and stops there.
  Tap(MIDDLE);
  EXPECT_THAT(TakeCalls(), ElementsAre("Inner down", "Inner up", "Inner click"));
  Named<TapEar>("Inner").SetEnabled(false);
  Tap(MIDDLE);
  EXPECT_THAT(TakeCalls(), ElementsAre("Outer down", "Outer up", "Outer click"));
}

TEST_F(PointerTest, ADragEndsBeforeTheExitAndNeverClicks) {
  Spawn(R"(
    children:
      - {position: [0, 0, -10], Camera: {size: 1.5}, ColliderRaycaster: }
      - {name: Plate, position: [1.5, 0], CircleCollider2D: {radius: 0.3}, HoverEar: })");
  SpawnCanvas(
      "- {name: List, DragEar: , children: [{name: Food, RectTransform: 80, TouchArea: , TapEar: , DragEar: }]}");
  // The camera shows 3 units over 300 pixels, so Plate's middle is at (350, 150). Moving 5 pixels
  // starts no drag; the next move does, after Plate is entered. The frames with a still finger add
  // no drag call.
  Press(MIDDLE);
  MoveTo({205, 150});
  MoveTo({350, 150});
  RunFrames(3);
  Release();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Food down", "Plate enter", "Food begin", "Food drag", "Food up", "Food end", "Plate exit"));

  // 15 pixels are enough for a drag. The finger is still on Food, which spans 160 to 240, yet no
  // click follows.
  Press(MIDDLE);
  MoveTo({215, 150});
  Release();
  EXPECT_THAT(TakeCalls(), ElementsAre("Food down", "Food begin", "Food drag", "Food up", "Food end"));

  // The drag now climbs to List. Food hears up as soon as List has taken the drag, and nothing
  // more at the release.
  Named<DragEar>("Food").SetEnabled(false);
  Press(MIDDLE);
  MoveTo({215, 150});
  Release();
  EXPECT_THAT(TakeCalls(), ElementsAre("Food down", "List begin", "Food up", "List drag", "List end"));
}

TEST_F(PointerTest, WhatHappensBetweenDownAndUpDecidesTheClick) {
  const struct {
    const char* what;
    std::function<void()> happen;
    bool clicks;
  } cases[] = {
      {"wanders inside",
       [&] {
         MoveTo({160, 150});
       },
       true},
      {"leaves",
       [&] {
         MoveTo({390, 150});
       },
       false},
      {"the button shrinks away", [&] { Named("Button").SetLocalScale(0.5f); }, true},
      {"a cover appears", [&] { Named("Cover").SetActive(true); }, false},
      {"the button is destroyed", [&] { Named("Button").DestroyNow(); }, false},
      {"the focus is lost", [&] { Input::CancelAll(); }, false},
  };
  for (const auto& one : cases) {
    const Ref<GameObject> canvas = SpawnCanvas(R"(
      - {RectTransform: {anchor: Stretch}, TouchArea: }
      - {name: Button, RectTransform: 100, TouchArea: , TapEar: }
      - {name: Cover, active: false, RectTransform: {anchor: Stretch}, TouchArea: })");
    // Button spans 150 to 250, so a move to 160 stays on it. At half scale it ends at 225, which
    // leaves the still finger at 245 beside it, and the click must count all the same. A cover
    // that appears over it does cancel the click.
    Press({245, 150});
    one.happen();
    Release();
    // The bool compares as 0 or 1, so a click must come exactly once.
    EXPECT_EQ(std::ranges::count(TakeCalls(), "Button click"), one.clicks) << one.what;
    canvas->DestroyNow();
  }
}

TEST_F(PointerTest, FingersAreIndependent) {
  SpawnCanvas(R"(
    - {name: A, position: [-100, 0], RectTransform: 80, TouchArea: , DragEar: }
    - {name: B, position: [100, 0], RectTransform: 80, TouchArea: , TapEar: })");
  // The second finger taps B while the first drags A; its release must not end that drag. A has no
  // tap ear, so its press leaves no note.
  Press({100, 150}, 0);
  Press({300, 150}, 1);
  MoveTo({100, 200}, 0);
  Release(1);
  Release(0);
  EXPECT_THAT(TakeCalls(), ElementsAre("B down", "A begin", "A drag", "B up", "B click", "A end"));
}

TEST_F(PointerTest, HitTestingSurvivesAnyScaleAndHonoursMasksGroupsAndPadding) {
  // A spans 230 to 270 under a plain parent. A depth scale of zero leaves it touchable, a width
  // scale of zero does not. Mirroring moves its middle to 150, and a quarter turn moves it to
  // (200, 200). Padding of 10 stretches it to 280. The mask ends at 250, so 260 misses although A
  // lies there.
  const struct {
    const char* parent;
    const char* graphic;
    Vec2 pixel;
    bool hit;
  } cases[] = {
      {"scale: [1, 1, 0]", "", {250, 150}, true},
      {"scale: [-1, 1, 1]", "", {250, 150}, false},
      {"scale: [-1, 1, 0]", "", {150, 150}, true},
      {"scale: 0", "", {200, 150}, false},
      {"scale: [0, 1, 1]", "", {200, 150}, false},
      {"rotation: 90", "", {200, 200}, true},
      {"tag: Plain", "", {275, 150}, false},
      {"tag: Plain", "touchPadding: 10", {275, 150}, true},
      {"tag: Plain", "raycastTarget: false", {250, 150}, false},
      {"CanvasGroup: {alpha: 0}", "", {250, 150}, true},
      {"CanvasGroup: {blocksRaycasts: false}", "", {250, 150}, false},
      {"RectTransform: 100, RectMask: ", "", {240, 150}, true},
      {"RectTransform: 100, RectMask: ", "", {260, 150}, false},
  };
  for (const auto& one : cases) {
    // Doubled braces come out as single ones. The parent's text is followed by a comma and so
    // can't be empty, which is why plain cases carry a tag.
    const Ref<GameObject> canvas = SpawnCanvas(
        fmt::format("- {{{}, children: [{{name: A, position: [50, 0], RectTransform: 40, TouchArea: {{{}}}}}]}}",
                    one.parent, one.graphic));
    EXPECT_EQ(NameAt(one.pixel) == "A", one.hit) << one.parent << " " << one.graphic;
    canvas->DestroyNow();
  }
}

TEST_F(PointerTest, HitsComeInTheOrderThatThingsAreSeen) {
  Spawn(R"(
    children:
      - {position: [0, 0, -10], Camera: , ColliderRaycaster: }
      - {name: Far, position: [0, 0, 2], CircleCollider2D: {radius: 1}}
      - {name: Near, position: [0, 0, 1], CircleCollider2D: {radius: 1}}
      - {name: Backdrop, Canvas: {space: Camera, order: -5}, TouchArea: }
      - {name: Book, scale: 0.01, RectTransform: 100, Canvas: {space: World, order: 3}, TouchArea: }
      - name: Overlay
        Canvas: {order: -9}
        TouchArea:
        children:
          - {name: Lifted, RectTransform: 50, Canvas: {order: 1}, TouchArea: }
          - {name: First, RectTransform: 50, TouchArea: }
          - {name: Second, RectTransform: 50, TouchArea: })");
  RunFrames();
  std::vector<std::string> names;
  // The overlay canvas leads in spite of its order of -9. In it Lifted comes first through its own
  // canvas of order 1, then later siblings before earlier ones, and children before their parent.
  // Near precedes Far by distance, although it is spawned later.
  for (const PointerHit& hit : PointerSystem::Instance().RaycastAll(MIDDLE)) names.push_back(hit.object->Name());
  EXPECT_THAT(names, ElementsAre("Lifted", "Second", "First", "Overlay", "Book", "Near", "Far", "Backdrop"));
}

TEST_F(PointerTest, APerspectiveCameraHitsACollidersOwnPlane) {
  Spawn(R"(
    children:
      - {position: [0, 0, -10], Camera: {orthographic: false, fieldOfView: 90}, ColliderRaycaster: }
      - {name: Tool, position: [5, 0, 5], CircleCollider2D: {radius: 0.5}})");
  // With a field of view of 90 degrees, half the view's height equals the distance. Tool is 15
  // units away, so 150 pixels show 15 units and x 5 lands at 250. On the plane at z 0, 10 units
  // away, it would land at 275, where nothing may be hit.
  EXPECT_EQ(NameAt({250, 150}), "Tool");
  EXPECT_THAT(NameAt({275, 150}), IsEmpty());
}
