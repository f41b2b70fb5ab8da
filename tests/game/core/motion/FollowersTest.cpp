/*
 * Checks components that move an object after another one: a glide that waits, arrives once and
 * then acts, and followers that copy a position, keep an angle or shift by a share of the
 * movement. Tests move the target, run frames and compare positions, so the numbers depend on how
 * many frames pass between the steps.
 */
#include "game/core/motion/GoToTarget.h"
#include "support/EngineTest.h"

namespace {

using FollowersTest = EngineTest;

TEST_F(FollowersTest, GoToTargetWaitsGlidesAndArrivesOnce) {
  const auto target = Spawn("position: [10, 0]");
  const auto glider = Spawn<GoToTarget>("GoToTarget: {goToType: LERP}");
  int arrivals = 0;
  glider->action.Add(glider.Get(), [&] { ++arrivals; });
  glider->Init(target, 1.5f * FRAME);
  RunFrames(5);
  // The frames before this call must not use up the delay or move the glider.
  glider->Enable();
  RunFrames(4);
  // The delay of 1.5 frames takes two of the four. The other two fit steps of three tenths of the
  // remaining way: 3, then 3 + 0.7 * 3 = 5.1.
  EXPECT_NEAR(glider->Object().Position().x, 5.1f, 1e-4f);
  RunSeconds(1);
  target->Translate({5, 0, 0});
  RunSeconds(1);
  // The target moved on after the arrival, but the glider stays at 10 and does not arrive again.
  EXPECT_EQ(glider->Object().Position().x, 10);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(FollowersTest, GoToTargetArrivesOnTheScreenToo) {
  Spawn("{position: [0, 0, -10], Camera: {}}");
  const auto glider = Spawn<GoToTarget>("GoToTarget: {action: DestroyGO}");
  glider->Init(Spawn("name: Target"), 0, true);
  glider->Enable();
  RunSeconds(1);
  // The target stands at the world's origin, which the camera sees in the middle of the screen, at
  // x = 640.
  EXPECT_NEAR(glider->Object().Position().x, 640, 10);
  RunSeconds(2);
  EXPECT_FALSE(glider);
}

TEST_F(FollowersTest, FollowersKeepUpWithinTheFrame) {
  const auto tree = Spawn(R"(
    children:
      - name: Leader
        position: [2, 0]
        children:
          - {name: Level, rotation: 20, IgnoreParentRotation: {}}
          - {name: Upright, rotation: 20, LockEulerAngles: {}}
      - {name: Follower, FollowObject: {objectToFollow: Leader, followOffset: [0, 1, 0]}}
      - {name: Backdrop, MirrorTargetMovement: {target: Leader, weight: 0.25}})");
  const auto leader = tree->Find("Leader");
  leader->SetPosition({10, 0, 0});
  leader->SetAngle(90);
  RunFrames();
  EXPECT_EQ(tree->Find("Follower")->Position(), Vec3(10, 1, 0));
  EXPECT_NEAR(leader->Find("Level")->Angle(), 20, 1e-3f);
  EXPECT_NEAR(leader->Find("Upright")->Up().y, 1, 1e-5f);
  RunFrames();
  leader->DestroyNow();
  RunFrames();
  // The leader went from 2 to 10, and a quarter of those 8 units is 2. The backdrop keeps that
  // place after its leader is destroyed.
  EXPECT_EQ(tree->Find("Backdrop")->Position(), Vec3(2, 0, 0));
}

}  // namespace
