/*
 * Steps tweens by hand and runs the scale, colour and alpha animators in simulated time, comparing
 * values along the way with what the easing and durations give.
 */
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/animators/LerpColor.h"
#include "game/core/animators/LerpScale.h"
#include "game/core/animators/ManualTween.h"
#include "support/EngineTest.h"

using AnimatorsTest = EngineTest;

TEST(ManualTweenTest, MovesOnlyWhenSteppedAndCompletesOnce) {
  int completions = 0;
  ManualTween tween(EaseType::linear, 0, nullptr, [&] { ++completions; });
  tween.SetTarget(100, 1, EaseType::easeInQuart);
  // The quartic ease gives 100 * t^4: at t = 0.25 that is 0.390625, at 0.5 it is 6.25. The fifth
  // step lies past the end and must not complete again.
  for (const float expected : {0.390625f, 6.25f, 31.640625f, 100.f, 100.f})
    EXPECT_EQ(tween.UpdateTween(0.25f), expected);
  EXPECT_EQ(completions, 1);
  // A target with duration 0 is not taken up: the value stays at 100.
  tween.SetTarget(5, 0, EaseType::linear);
  EXPECT_EQ(tween.UpdateTween(1), 100);
}

TEST(ManualTweenTest, AFixedOneKeepsWithinItsLimits) {
  FixedManualTween tween(EaseType::linear, 2, 5, 1);
  // The target 10 is held to the limit 5, so halfway from 2 is 3.5. Lowering the limit starts anew
  // from there: halfway from 3.5 to 4 is 3.75.
  tween.SetTarget(10);
  EXPECT_EQ(tween.UpdateTween(0.5f), 3.5f);
  tween.ChangeMaxValue(4);
  EXPECT_EQ(tween.UpdateTween(0.5f), 3.75f);
}

TEST_F(AnimatorsTest, APulseAndAFlashGoOutAndComeBack) {
  const auto object = Spawn("{SpriteRenderer: , LerpScale: , LerpColor: {sprite: .}}");
  const auto sprite = object->GetComponent<SpriteRenderer>();
  object->GetComponent<LerpScale>()->StartLerp();
  object->GetComponent<LerpColor>()->StartLerp();
  RunSeconds(0.2f);
  EXPECT_NEAR(object->LocalScale().x, 1.05f, 0.002f);
  EXPECT_LT(sprite->GetColor().g, 0.05f);
  RunSeconds(0.5f);
  EXPECT_NEAR(object->LocalScale().x, 1, 0.002f);
  EXPECT_EQ(sprite->GetColor(), Color::WHITE);
}

TEST_F(AnimatorsTest, ACurvePopsInFromNothingAndReportsOnce) {
  const auto pop = Spawn<LerpScale>("LerpScale: {lerpState: ScaleToCurve, animationCurvePrefab: core/AnimationCurves}");
  int completions = 0;
  pop->onComplete.Add(pop.Get(), [&] { ++completions; });
  // Read before a frame has run, so the object is not seen at full size first.
  EXPECT_EQ(pop->Object().LocalScale().x, 0);
  RunSeconds(2);
  EXPECT_NEAR(pop->Object().LocalScale().x, 1, 0.01f);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorsTest, LoopAlphaSwingsBetweenItsEnds) {
  const auto sprite =
      Spawn<SpriteRenderer>("{SpriteRenderer: , LoopAlpha: {spriteRenderer: ., endAlpha: 0.2, time: 2}}");
  // A swing takes 2 seconds: after three it is at endAlpha, after a fourth back at 1.
  RunSeconds(6);
  EXPECT_NEAR(sprite->Alpha(), 0.2f, 0.01f);
  RunSeconds(2);
  EXPECT_NEAR(sprite->Alpha(), 1, 0.01f);
}
