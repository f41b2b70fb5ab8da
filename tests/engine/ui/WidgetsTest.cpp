/*
 * Drives the UI widgets with simulated fingers on canvases described as text, and checks the
 * values, events and screen rectangles that come of it. Screen coordinates grow upwards, and (200,
 * 150) is the middle, where a widget without a position stands. The scroll tests share one
 * fixture, a 200 pixel view over 1000 pixels of content with a separate bar, so the offset runs
 * from 0 at the top to 800 at the end.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/UiTest.h"

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AButtonWorksInAPausedGameButNotWhenSwitchedOff) {
  SpawnCanvas("- {name: Group, CanvasGroup: , children: [{name: B, RectTransform: 50, TouchArea: , Button: }]}");
  Button& button = Named<Button>("B");
  int clicks = 0;
  button.onClick.Add(&button, [&] { ++clicks; });
  Time::SetScale(0);
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);

  // Two switches are tried, the button's own and that of the group above it. The first is turned
  // on again before the second goes off, so each has to stop the tap alone.
  button.SetInteractable(false);
  Tap({200, 150});
  button.SetInteractable(true);
  Named<CanvasGroup>("Group").SetInteractable(false);
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AToggleReportsEachRealChangeFromCodeOrFinger) {
  SpawnCanvas("- {name: T, RectTransform: 50, TouchArea: , Toggle: {whenOff: Cross}, children: [{name: Cross}]}");
  Toggle& toggle = Named<Toggle>("T");
  std::vector<bool> changes;
  toggle.onValueChanged.Add(&toggle, [&](bool on) { changes.push_back(on); });
  EXPECT_FALSE(Named("Cross").IsActiveSelf());
  // The toggle starts on, as the hidden cross has just shown, so this changes nothing and must not
  // be reported.
  toggle.SetOn(true);
  toggle.SetOn(false);
  EXPECT_TRUE(Named("Cross").IsActiveSelf());
  Tap({200, 150});
  EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

TEST_F(WidgetsTest, ASliderFillsToItsValueAndFollowsAFinger) {
  SpawnCanvas(R"(
    - name: S
      RectTransform: [200, 40]
      TouchArea:
      Slider: {max: 10, value: 5, wholeNumbers: true, fill: Fill}
      children: [{name: Fill, RectTransform: {anchor: Stretch}}])");
  EXPECT_THAT(Named<RectTransform>("Fill").ScreenRect(), Spans({100, 130}, {200, 170}));
  // The slider spans 100 to 300, so 143 stands for 2.15 of 10 and becomes the whole number 2. The
  // move to 390 is past the right end and gives the maximum.
  Press({143, 150});
  EXPECT_EQ(Named<Slider>("S").Value(), 2);
  MoveTo({390, 150});
  EXPECT_EQ(Named<Slider>("S").Value(), 10);
}

class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    SpawnCanvas(R"(
      - name: View
        RectTransform: 200
        TouchArea:
        ScrollView: {content: Content, verticalBar: Bar}
        children: [{name: Content, RectTransform: {anchor: StretchTop, size: [0, 1000], pivot: [0.5, 1]}}]
      - name: Bar
        position: [150, 0]
        RectTransform: [20, 200]
        TouchArea:
        Scrollbar: {handle: Handle, vertical: true}
        children: [{name: Handle, RectTransform: {anchor: Stretch}}])");
    RunFrames();
  }

  static ScrollView& List() { return Named<ScrollView>("View"); }
  static float Scrolled() { return List().Content().AnchoredPosition().y; }

  void Swipe(float pixelsPerFrame, int frames) {
    Press({200, 100});
    for (int frame = 1; frame <= frames; ++frame) MoveTo({200 + frame, 100 + pixelsPerFrame * float(frame)});
  }
};

TEST_F(ScrollViewTest, FollowsTheFingerGlidesAndStopsUnderTheNext) {
  Swipe(10, 11);
  // Eleven moves take the finger up by 110 pixels but the content by 100, as the first 10 do not
  // scroll. The finger's sideways drift of a pixel a frame leaves x at 0.
  EXPECT_THAT(List().Content().AnchoredPosition(), IsNear({0, 100}));
  Press({150, 100}, 1);
  MoveTo({150, 60}, 1);
  Release(1);
  EXPECT_NEAR(Scrolled(), 100, 0.01) << "a second finger moved it";
  for (int step = 1; step <= 5; ++step) MoveTo({200, 210 + 10 * step});
  Release();
  RunSeconds(0.2f);
  const float glided = Scrolled();
  EXPECT_GT(glided, 190);
  Press({200, 150});
  RunSeconds(0.2f);
  EXPECT_EQ(Scrolled(), glided);
}

TEST_F(ScrollViewTest, ComesToRestAtItsEnds) {
  Swipe(-10, 9);
  // The finger went 90 pixels down with the content already at its top. The content yields to such
  // a pull, but by less than the finger moved.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-10), testing::Gt(-60)));
  Release();
  RunSeconds(1);
  EXPECT_NEAR(List().NormalizedPosition().y, 1, 1e-4);

  List().SetVelocity({0, 6000});
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 800, 0.1);
  List().Content().SetHeight(50);
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollViewTest, TheBarAndTheViewMoveEachOtherEvenAtScaleZero) {
  Named("View").SetLocalScale(0);
  List().SetNormalizedY(0.5f);
  RunFrames();
  EXPECT_NEAR(Scrolled(), 400, 0.01);
  // The handle is as long a part of the bar as the view is of the content: 200 of 1000, so 40 of
  // 200 pixels. That leaves 160 to travel, and the 40 pixel drag below adds a quarter of 800 to
  // the 400.
  EXPECT_THAT(Named<RectTransform>("Handle").ScreenRect(), Spans({340, 130}, {360, 170}));
  Press({350, 160});
  MoveTo({350, 120});
  EXPECT_NEAR(Scrolled(), 600, 0.01);
}

TEST_F(ScrollViewTest, WithAStepWhatAFingerLetGoComesToRestOnTheNearestWholeStep) {
  List().SetStep(100);
  // Steps from the top, though the last lies short of a whole one from it. Let go still, just short of half a step and
  // just past it; and thrown.
  List().Content().SetHeight(950);
  for (const float pull : {150.f, 170.f}) {
    List().SetNormalizedY(1);
    Press({200, 100});
    for (int frame = 1; frame <= 10; ++frame) MoveTo({200, 100 + pull * float(frame) / 10});
    RunSeconds(0.5f);
    const float before = Scrolled();
    Release();
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), std::round(before / 100) * 100, 0.1) << "let go at " << before;
  }
  List().SetNormalizedY(1);
  Swipe(8, 8);
  Release();
  const float thrownAt = Scrolled();
  RunSeconds(0.3f);
  EXPECT_GT(Scrolled(), thrownAt + 50) << "it still glides";
  RunSeconds(3);
  EXPECT_NEAR(std::fmod(Scrolled(), 100.f), 0, 0.1) << Scrolled();
  EXPECT_NEAR(List().Velocity().y, 0, 0.01);
  // Never beyond its end.
  Swipe(40, 10);
  Release();
  RunSeconds(3);
  EXPECT_NEAR(Scrolled(), 750, 0.1);
  // Where code puts it, it stays.
  List().SetNormalizedY(0.4f);
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 450, 0.1);
}
