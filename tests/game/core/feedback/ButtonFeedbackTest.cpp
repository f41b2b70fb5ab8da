/*
 * Checks how buttons answer a finger through their scale: squeezing while held, swelling and
 * springing back, pulsing, and scrolling a list. SpawnButton builds a canvas with one button in
 * the middle and keeps it in the fixture, so a press at the origin hits it and Scale reads the
 * result. Much of it depends on timing, which is why tests count frames or seconds between Press
 * and Lift.
 */
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/feedback/HoldButton.h"
#include "game/core/feedback/UIAnimatedButton.h"
#include "support/TouchTest.h"

namespace {

class ButtonFeedbackTest : public TouchTest {
 protected:
  // In the middle of the screen.
  void SpawnButton(const std::string& components, const std::string& sibling = "{}") {
    button = Spawn("{Canvas: {}, children: [" + sibling + ", {name: It, RectTransform: {size: 200}, TouchArea: {}, " +
                   components + "}]}")
                 ->Find("It");
    RunFrames();
  }
  float Scale() const { return button->LocalScale().x; }

  Ref<GameObject> button;
};

TEST_F(ButtonFeedbackTest, AHoldButtonIsSqueezedUntilItIsReleasedOrHidden) {
  SpawnButton("HoldButton: {}");
  int heldFrames = 0;
  button->GetComponent<HoldButton>()->WhilePointerDown.Add(button.Get(), [&] { ++heldFrames; });
  Press({0, 0});
  RunFrames(29);
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
  Lift({0, 0});
  EXPECT_LT(Scale(), 0.8f);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(Scale(), 1);
  // The press itself brings one call and the 29 frames after it the rest, 30 in all; lifting adds
  // none.
  EXPECT_EQ(heldFrames, 30);

  Press({0, 0});
  RunFrames(5);
  // Switching the button off ends the hold although the finger is still down. The second press
  // thus adds 1 + 5 = 6 calls, making 36, and none follow once the button is back on.
  button->SetActive(false);
  button->SetActive(true);
  RunFrames(5);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(heldFrames, 36);
}

TEST_F(ButtonFeedbackTest, AnAnimatedButtonAddsItsSwellToTheScaleItFinds) {
  SpawnButton("scale: 2, UIAnimatedButton: {curvesPrefab: core/AnimationCurves, amplitude: 0.3}");
  Press({0, 0});
  RunSeconds(1);
  // The swell is added, not multiplied: 2 + 0.3 = 2.3, where a factor of 1.3 would give 2.6.
  EXPECT_NEAR(Scale(), 2.3f, 1e-3f);
  Lift({0, 0});
  RunSeconds(1);
  EXPECT_NEAR(Scale(), 2, 1e-3f);
}

TEST_F(ButtonFeedbackTest, TheShortestPressSwellsAnAnimatedButtonAllTheWayBeforeItSpringsBack) {
  SpawnButton("UIAnimatedButton: {curvesPrefab: core/AnimationCurves, amplitude: 0.3}");
  Press({0, 0});
  RunFrames(1);
  Lift({0, 0});
  float largest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    // The peak comes at no fixed frame, so the largest scale is tracked. It has to pass 1 + 0.3,
    // which shows that the short press was not cut off halfway.
    largest = std::max(largest, Scale());
  }
  EXPECT_GT(largest, 1.3f);
  RunSeconds(1);
  EXPECT_NEAR(Scale(), 1, 1e-3f);
}

TEST_F(ButtonFeedbackTest, APulsingButtonSpringsBackWithoutAJumpAndCanBeStilled) {
  SpawnButton(
      "UIPulsate: {amplitude: 0.02}, "
      "UIAnimatedButton: {curvesPrefab: core/AnimationCurves, amplitude: 0.3, uiPulsate: .}");
  Press({0, 0});
  RunSeconds(1);
  Lift({0, 0});
  // Right after the lift the scale is still near the full swell; the margin of 0.05 leaves room
  // for the pulse of 0.02.
  EXPECT_NEAR(Scale(), 1.3f, 0.05f);

  Press({0, 0});
  button->GetComponent<UIAnimatedButton>()->ToggleAnimation(false);
  Lift({0, 0});
  RunFrames(10);
  // Stilling the button in the middle of a press stops the pulse as well, hence exactly 1.
  EXPECT_EQ(Scale(), 1);
  button->GetComponent<UIAnimatedButton>()->ToggleAnimation(true);
  RunFrames(5);
  EXPECT_NE(Scale(), 1);
  EXPECT_NEAR(Scale(), 1, 0.021f);
}

TEST_F(ButtonFeedbackTest, AnArrowScrollsItsListToTheEndAndNoFurther) {
  SpawnButton("ArrowScroll: {scrollRect: List, scrollSpeed: [1, 0]}",
              "{name: List, RectTransform: {size: 100}, ScrollView: {content: Cells}, "
              "children: [{name: Cells, RectTransform: {size: [1000, 100]}}]}");
  const auto list = button->Parent()->GetComponentInChildren<ScrollView>();
  list->SetNormalizedX(0);
  Press({0, 0});
  RunSeconds(0.5f);
  EXPECT_NEAR(list->NormalizedPosition().x, 0.5f, 0.03f);
  RunSeconds(1);
  // Half a second moved the list by about 0.5, so another whole second would reach 1.5; the
  // position has to stop at 1.
  EXPECT_NEAR(list->NormalizedPosition().x, 1, 1e-4f);
  EXPECT_EQ(Scale(), 0.75f);
  Lift({0, 0});
  RunSeconds(0.3f);
  EXPECT_EQ(Scale(), 1);
}

}  // namespace
