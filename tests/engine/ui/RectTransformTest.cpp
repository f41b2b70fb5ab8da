/*
 * Checks how rectangles follow from anchors, sizes and margins, and that they keep up when the
 * screen, the parent, the scaler or the camera changes. Results are read as anchored positions,
 * object positions and screen pixels, which must agree with one another. On the plain canvases
 * here one unit is one pixel; the scaler test is about changing that.
 */
#include "engine/animation/Tween.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "support/UiTest.h"

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, ContentPlacesRectanglesByAnchorsAndTheyFollowTheScreen) {
  // Widening the screen by 200 moves the centre by 100 and the right edge by 200. The square
  // anchored top right at (-30, -20) has its middle at (370, 280), then at (570, 280). Margins run
  // left, bottom, right, top. Four anchor numbers give the low corner, then the high one: here the
  // lower right quarter.
  const struct {
    const char* yaml;
    Vec2 min, max, minWhenWide, maxWhenWide;
  } cases[] = {
      {"RectTransform: [40, 20]", {180, 140}, {220, 160}, {280, 140}, {320, 160}},
      {"position: [-30, -20], RectTransform: {anchor: TopRight, size: 20}",
       {360, 270},
       {380, 290},
       {560, 270},
       {580, 290}},
      {"RectTransform: {anchor: Stretch, margins: [1, 2, 3, 4], pivot: 0}", {1, 2}, {397, 296}, {1, 2}, {597, 296}},
      {"RectTransform: {anchor: StretchTop, size: [0, 50], pivot: [0.5, 1]}",
       {0, 250},
       {400, 300},
       {0, 250},
       {600, 300}},
      {"RectTransform: {anchor: [0.5, 0, 1, 0.5]}", {200, 0}, {400, 150}, {300, 0}, {600, 150}},
      {"Image: ui/icons#play", {110, 60}, {290, 240}, {210, 60}, {390, 240}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.yaml);
    // The round before left the screen 600 wide.
    Screen::SetSize(400, 300);
    const Ref<GameObject> canvas = SpawnCanvas(std::string("- {") + one.yaml + "}");
    const RectTransform& rectangle = RectTransform::Of(canvas->Child(0));
    EXPECT_THAT(rectangle.ScreenRect(), Spans(one.min, one.max));
    Screen::SetSize(600, 300);
    EXPECT_THAT(rectangle.ScreenRect(), Spans(one.minWhenWide, one.maxWhenWide));
  }
}

TEST_F(RectTransformTest, AnchoredAndObjectPositionAreOne) {
  SpawnCanvas("- {name: A, position: [10, 10], RectTransform: {anchor: BottomRight, size: 20}}");
  RectTransform& a = Named<RectTransform>("A");
  // The anchor is the lower right corner, (400, 0), so x 350 reads as -50. When the screen grows
  // to 500 the offset stays and the position becomes 450.
  a.Object().SetPosition({350, 40, 0});
  EXPECT_THAT(a.AnchoredPosition(), IsNear({-50, 40}));
  Screen::SetSize(500, 300);
  EXPECT_THAT(Vec2(a.Object().Position()), IsNear({450, 40}));

  Tween::MoveAnchored(a, {-100, 0}, 0.1f);
  RunSeconds(0.2f);
  EXPECT_THAT(Vec2(a.Object().Position()), IsNear({400, 0}));
  // Offsets count from the anchor, now (500, 0), and set place and size together.
  a.SetOffsets({-30, 5}, {-10, 45});
  EXPECT_THAT(a.ScreenRect(), Spans({470, 5}, {490, 45}));
}

TEST_F(RectTransformTest, ReparentingAndCloningKeepTheRightThing) {
  SpawnCanvas(R"(
    - {name: Panel, RectTransform: 100}
    - {name: A, position: [10, -10], RectTransform: {anchor: TopLeft, size: 20}}
    - {name: B, position: [10, -10], RectTransform: {anchor: TopLeft, size: 20}})");
  // Panel's top left corner is (150, 200). The clone, like the object moved with LocalPose, keeps
  // its offset of (10, -10), now from that corner.
  EXPECT_THAT(Vec2(Instantiate(Named("A"), {.parent = Named("Panel")})->Position()), IsNear({160, 190}));
  Named("A").SetParent(Named("Panel"), Keep::LocalPose);
  EXPECT_THAT(Vec2(Named("A").Position()), IsNear({160, 190}));
  Named("Panel").SetLocalPosition({5, 0, 0});
  // WorldPose keeps the place and works out a new offset: from Panel's corner, now (155, 200), the
  // point (10, 290) is (-145, 90).
  Named("B").SetParent(Named("Panel"), Keep::WorldPose);
  EXPECT_THAT(Vec2(Named("B").Position()), IsNear({10, 290}));
  EXPECT_THAT(Named<RectTransform>("B").AnchoredPosition(), IsNear({-145, 90}));
}

TEST_F(RectTransformTest, TheScalerShowsTheWholeReferenceUntilToldASide) {
  const auto scaler = Spawn<CanvasScaler>("{Canvas: , CanvasScaler: {reference: [1600, 900]}}");
  const RectTransform& rectangle = RectTransform::Of(scaler->Object());
  // The width asks for 1600 / 400 = 4 units a pixel, the height for 900 / 300 = 3. The larger
  // keeps the whole reference in view. A match of 1 goes by height alone, and just 1200 of the
  // 1600 units fit across.
  EXPECT_THAT(rectangle.Size(), IsNear({1600, 1200}));
  scaler->SetMatch(1);
  EXPECT_THAT(rectangle.Size(), IsNear({1200, 900}));
  EXPECT_THAT(rectangle.ScreenRect(), Spans({0, 0}, {400, 300}));
}

TEST_F(RectTransformTest, ACameraCanvasFillsTheViewWhereverTheCameraGoes) {
  for (const std::string camera : {"{size: 3}", "{orthographic: false}"}) {
    const Ref<GameObject> scene = Spawn(R"(
      children:
        - {name: Canvas, Canvas: {space: Camera, camera: Eye, distance: 5}, children: [{name: A, RectTransform: 20}]}
        - {name: Eye, position: [0, 0, -10], Camera: )" +
                                        camera + "}");
    // After a frame the canvas must have followed the camera, with its middle at (7, 2), and still
    // fill the screen in either projection.
    Named("Eye").SetPosition({7, 2, -10});
    RunFrames();
    EXPECT_THAT(Named<RectTransform>("Canvas").ScreenRect(), Spans({0, 0}, {400, 300}));
    EXPECT_THAT(Vec2(Named("A").Position()), IsNear({7, 2}));
    Named<RectTransform>("A").MoveToScreenPoint({30, 280});
    EXPECT_THAT(Named<RectTransform>("A").ScreenRect(), Spans({20, 270}, {40, 290}));
    scene->DestroyNow();
  }
}
