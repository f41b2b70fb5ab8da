/*
 * Drives the room's camera with simulated fingers, scripted moves, zooms and screen resizes, and
 * checks where it ends up. The limits on its position come from the bounds less half the view's
 * width, so the expected numbers change with the screen's shape. Drags, moves and zooms compete
 * for the same position, and several tests check which of them gives way. The last test checks
 * that particles play only when the view is close.
 */
#include "game/rooms/camera/CameraMovement.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "game/core/input/InputManager.h"
#include "support/TouchTest.h"

namespace {

// A view 20 wide, in a room whose walls stand 100 apart.
class CameraMovementTest : public TouchTest {
 protected:
  CameraMovementTest() {
    // Twice as wide as high: with a camera size of 5, the view reaches 10 to each side.
    Screen::SetSize(1000, 500);
    movement = Spawn<CameraMovement>(
        "{CameraMovement: {cameraToMove: Eye}, InputManager: {gameCamera: Eye, camMov: .}, position: [0, 2, -10],"
        " children: [{name: Eye, tag: MainCamera, Camera: {size: 5}}]}");
    // The fixture's own camera makes way for Eye, so that the touches and the checks use the
    // camera that is moved.
    camera->Object().DestroyNow();
    camera = movement->CameraToMove();
    movement->UpdateBounds(-51, 51);
    movement->SetPosition(0);
    RunFrames();
  }

  float X() const { return movement->PositionX(); }
  void MoveTo(float x, std::string name) {
    movement->MoveCameraTo(x, 10, {.owner = movement, .onComplete = [this, name] { arrivals.push_back(name); }});
  }

  Ref<CameraMovement> movement;
  std::vector<std::string> arrivals;
};

TEST_F(CameraMovementTest, NeverShowsWhatLiesBeyondTheBounds) {
  // -51 + 10 = -41: the view's side, not its middle, stops at the bound.
  EXPECT_FLOAT_EQ(movement->ClampX(-99), -41);
  EXPECT_FLOAT_EQ(movement->ClampX(99), 41);

  movement->UpdateBounds(-4, 4);
  EXPECT_FLOAT_EQ(X(), 0);
  // In bounds narrower than the view the limits cross: the lower is -4 + 10 = 6 and the upper 4 -
  // 10 = -6. The lower is tested first, so 5 goes to 6, while 7 passes it and falls to -6. Setting
  // the bounds alone does not move the camera.
  EXPECT_FLOAT_EQ(movement->ClampX(5), 6);
  EXPECT_FLOAT_EQ(movement->ClampX(7), -6);
}

TEST_F(CameraMovementTest, CarryingPansFasterTowardsTheSideButNoFasterBeyondIt) {
  for (const auto& [fingerX, speed] : {std::pair{500.f, 0.f}, {936, 8}, {1000, 16}, {1600, 16}, {-600, -16}}) {
    // Each row starts from the middle, so one call's step divided by the frame's time is the
    // speed.
    movement->SetPosition(0);
    movement->PanAtScreenEdge(fingerX);
    EXPECT_NEAR(X() / FRAME, speed, 0.01f) << fingerX;
  }
}

TEST_F(CameraMovementTest, TheRoomFollowsTheFirstFingerAndStopsWithIt) {
  Press({4, 0});
  Press({0, 3}, 1);
  Move({1, 0});
  // The finger went from 4 to 1, so the view went 3 the other way; the second finger has no say.
  EXPECT_NEAR(X(), 3, 0.01);
  Move({9, 3}, 1);
  EXPECT_NEAR(X(), 3, 0.01);

  // What the finger does while it is held off is not made up for afterwards.
  movement->SetAllowMovement(false);
  Move({0, 0});
  movement->SetAllowMovement(true);
  RunFrames(2);
  Lift({0, 0});
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 3, 0.01);
  EXPECT_FALSE(movement->IsDragging());
}

// The room is switched off while a show holds the view: a finger then, or one that was dragging, is let go.
TEST_F(CameraMovementTest, ASwitchedOffRoomDoesNotCatchUpWithTheFingerWhenItIsOnAgain) {
  Press({4, 0});
  Move({3, 0});
  movement->SetEnabled(false);
  // These 5 units, and the whole drag after them, must not be added to the 1 already moved.
  Move({-2, 0});
  Lift({-2, 0});
  Press({4, 0});
  Move({0, 0});
  Lift({0, 0});
  movement->SetEnabled(true);
  RunFrames(2);
  EXPECT_NEAR(X(), 1, 0.01);
  EXPECT_FALSE(movement->IsDragging());
}

TEST_F(CameraMovementTest, AMoveTakesItsShareOfTheTimeAndRefusesAllElse) {
  MoveTo(20, "first");
  // A refused move still calls onComplete, and at once, so a caller that waits for it is not left
  // hanging.
  MoveTo(-20, "refused");
  EXPECT_THAT(arrivals, testing::ElementsAre("refused"));
  EXPECT_EQ(movement->MovePosition(5), 0);
  Press({0, 0});
  EXPECT_FALSE(movement->IsDragging());

  RunSeconds(1);
  // With 10 passed, 20 units take about two seconds: half the way after one, all of it after 2.1.
  EXPECT_NEAR(X(), 10, 0.5);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(X(), 20);
  MoveTo(20, "on the spot");
  RunFrames();
  EXPECT_THAT(arrivals, testing::ElementsAre("refused", "first", "on the spot"));
}

TEST_F(CameraMovementTest, AZoomComesBackInsideTheBoundsEvenAfterAResize) {
  int resets = 0;
  movement->OnZoomReset.Add(movement.Get(), [&] { ++resets; });
  movement->ZoomCameraTo(48, 1, 2, 1, EaseType::linear);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2);

  Screen::SetSize(500, 500);
  movement->RecalculateCameraSize();
  // The view now reaches only 2 to each side at size 2, so 48 is within the limit of 49.
  EXPECT_FLOAT_EQ(X(), 48);
  MoveTo(0, "cut short");
  movement->ResetZoom(1, EaseType::easeOutSine);
  RunSeconds(6);
  // At size 5 on a square screen the limit is 51 - 5 = 46, so the reset pulls the camera back from
  // 48. The move to 0 is dropped without calling its onComplete.
  EXPECT_EQ(camera->Object().Position(), Vec3(46, 2, -10));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
  EXPECT_FALSE(movement->IsZoomed() || movement->IsMovingTransition());
  EXPECT_EQ(resets, 1);
  EXPECT_THAT(arrivals, testing::IsEmpty());
}

// A view that keeps its right side at 30: a new shape of screen works it out again, until a finger moves it.
TEST_F(CameraMovementTest, AWorkedOutViewFollowsTheScreensShapeUntilAFingerMovesIt) {
  movement->ShowView([](const ViewFit& fit) { return std::min(30 - fit.halfWidth, fit.highest); });
  // 30 - 10 = 20; on the square screen below, 30 - 5 = 25. The function is kept and called again
  // with the new fit.
  EXPECT_FLOAT_EQ(X(), 20);
  Screen::SetSize(500, 500);
  movement->RecalculateCameraSize();
  EXPECT_FLOAT_EQ(X(), 25);
  EXPECT_TRUE(movement->ShowsWorkedOutView());

  // A finger that rests does not count as a move.
  Press({0, 0});
  RunFrames(3);
  Lift({0, 0});
  EXPECT_TRUE(movement->ShowsWorkedOutView());

  Press({0, 0});
  Move({-2, 0});
  Lift({-2, 0});
  EXPECT_FALSE(movement->ShowsWorkedOutView());
  const float moved = X();
  Screen::SetSize(1000, 500);
  movement->RecalculateCameraSize();
  EXPECT_FLOAT_EQ(X(), moved);
}

TEST_F(CameraMovementTest, ParticlesPlayOnlyNearTheView) {
  const auto particles = Spawn<ParticleSystem>(
      "{position: [15, 0], ParticleSystem: {sprite: effects/particles#dot, loop: true},"
      " ParticleSystemOptimiser: {particles: .}}");
  RunFrames();
  EXPECT_FALSE(particles->IsPlaying());
  // From 0 the particles at 15 lie 5 beyond the view's side, just too far; a step of 0.1 brings
  // them near enough.
  movement->SetPosition(0.1f);
  RunFrames();
  EXPECT_TRUE(particles->IsPlaying());
}

}  // namespace
