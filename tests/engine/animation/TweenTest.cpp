/*
 * Checks tweens by running game time and reading the position or angle of one object, and checks
 * easing functions and curves directly at chosen points. The fixture counts completions through a
 * separate listener object, so a test can tell a tween that finished from one that merely stopped.
 * The expected values are mostly halfway points, worked out from start, end and duration.
 */
#include "engine/animation/Tween.h"

#include "support/EngineTest.h"

class TweenTest : public EngineTest {
 protected:
  Tween Counted(Tween tween) {
    return tween.OnComplete(listener.Get(), [this] { ++completions; });
  }
  float X() const { return ball->Position().x; }

  Ref<GameObject> ball = GameObject::Create("Ball");
  Ref<GameObject> listener = GameObject::Create("Listener");
  int completions = 0;
};

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndSharesTheObjectByAxis) {
  Counted(Tween::MoveX(ball, 4, 1).Delay(0.5f));
  Tween::MoveY(ball, 3, 1.5f);
  // Moved after the tweens were made: x must start from 2, not 0. At 1 s the delayed tween is half
  // done, giving 3 on the way from 2 to 4, while y runs on undisturbed.
  ball->SetPosition({2, 0, 0});
  RunSeconds(1);
  EXPECT_NEAR(X(), 3, 1e-3f);
  RunSeconds(0.6f);
  EXPECT_EQ(ball->Position(), Vec3(4, 3, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenCancelledOrOrphanedButCompletesWithNoDuration) {
  Counted(Tween::MoveX(ball, 1, 1));
  RunSeconds(0.5f);
  Tween::CancelAll(ball);
  const auto doomed = GameObject::Create("Doomed");
  const Tween orphan = Counted(Tween::Wait(doomed, 0.1f));
  doomed->Destroy();
  const Tween selfCancelling = Counted(Tween::Wait(ball, 0));
  // Cancels itself from its own update, in the very step in which a wait of 0 would complete.
  selfCancelling.OnUpdate(ball.Get(), [&](float) { selfCancelling.Cancel(); });
  RunSeconds(1);
  // Completing a tween whose object is gone must not reach the listener either.
  orphan.Complete();
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  EXPECT_EQ(completions, 0);

  // A negative duration acts like none: the next frame lands on the target and completes.
  Counted(Tween::MoveX(ball, 7, -1));
  RunFrames();
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongComesBackAndAnEndlessOneCanBeBroughtToAnEnd) {
  const Tween tween = Counted(Tween::MoveX(ball, 1, 0.5f).PingPong());
  // With legs of 0.5 s, 3.75 s is seven and a half legs, so the ball is halfway back. Limiting it
  // now lets this way back finish, 0.25 s later, exactly at 0.
  RunSeconds(3.75f);
  EXPECT_NEAR(X(), 0.5f, 1e-2f);
  tween.PingPong(1);
  RunSeconds(0.3f);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TurnsTheShortWayAndFollowsACurveEvenly) {
  ball->SetAngle(350);
  Tween::Rotate(ball, 30, 1);
  // Both control points sit on the start, so the raw curve parameter 0.5 would give x = 1. Even
  // speed along the path gives 4. The turn from 350 to 30 likewise passes 0 and is at 10 halfway.
  Tween::MoveAlong(ball, {.start = Vec3(0), .startControl = Vec3(0), .endControl = Vec3(0), .end = {8, 0, 0}}, 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(ball->Angle(), 10, 0.1f);
  EXPECT_NEAR(X(), 4, 0.05f);
}

// Some eases return to where they began, so their end value is 0. The three fixed points catch a
// wrong constant: easeOutElastic at 0.1 is 1 + 0.5 * sin(30°) = 1.25.
TEST(EaseTest, EveryEaseJoinsItsEndsAndKnownPointsHold) {
  for (const EaseType ease : EnumValues<EaseType>()) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-3f) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1), EndsAtStart(ease) ? 0 : 1, 1e-3f) << EnumName(ease);
  }
  EXPECT_NEAR(Eased(EaseType::easeOutBack, 0.8f), 1.0465f, 1e-4f);
  EXPECT_NEAR(Eased(EaseType::easeOutBounce, 0.5f), 0.765625f, 1e-5f);
  EXPECT_NEAR(Eased(EaseType::easeOutElastic, 0.1f), 1.25f, 1e-4f);
}

TEST(CurveTest, TwoKeysMakeALineAndMoreNeverOvershoot) {
  EXPECT_NEAR((Curve{{0, 1}, {2, 3}}.Evaluate(0.5f)), 1.5f, 1e-5f);
  const Curve hill{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
  // Starts before the first key and ends after the last, so the bounds must hold outside the keys
  // too.
  for (float t = -1; t < 2; t += 0.01f)
    EXPECT_THAT(hill.Evaluate(t), testing::AllOf(testing::Ge(0), testing::Le(1.0001f)));
}
