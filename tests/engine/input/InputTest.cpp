/*
 * Pushes raw finger and key events, begins frames and compares the touches seen in each with a
 * short text. The input state is static and shared by all tests, so each begins and ends by
 * settling it. Events wait in a queue until a frame takes them, and some have to wait for a later
 * frame.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Action = FingerEvent::Action;

class InputTest : public testing::Test {
 protected:
  void SetUp() override { Settle(); }
  void TearDown() override { Settle(); }

  static void Settle() {
    // The claim goes first, then held touches are cancelled, and frames run until no touch is left
    // to report; otherwise the next test would see them.
    Input::Claim(nullptr);
    Input::CancelAll();
    while (!NextFrame().empty()) continue;
  }

  static void Finger(Action action, int finger, float x) { Input::Push(FingerEvent{action, finger, {x, 0}}); }

  // Each touch of the new frame as "id phase x".
  static std::string NextFrame() {
    Input::BeginFrame();
    std::string text;
    for (const Touch& touch : Input::Touches()) {
      text +=
          fmt::format("{}{} {} {}", text.empty() ? "" : ", ", touch.fingerId, EnumName(touch.phase), touch.position.x);
    }
    return text;
  }
};

TEST_F(InputTest, ADragGoesThroughEveryPhase) {
  Finger(Action::Down, 7, 10);
  EXPECT_EQ(NextFrame(), "0 Began 10");
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_EQ(NextFrame(), "0 Stationary 10");
  EXPECT_FALSE(Input::PointerWentDown());

  Finger(Action::Move, 7, 12);
  Finger(Action::Move, 7, 15);
  // Both moves merge into one, with the change measured from the last frame: 15 - 10 = 5.
  EXPECT_EQ(NextFrame(), "0 Moved 15");
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 5);
  EXPECT_TRUE(Input::PointerIsDown());

  Finger(Action::Up, 7, 16);
  EXPECT_EQ(NextFrame(), "0 Ended 16");
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_FALSE(Input::PointerIsDown());

  Finger(Action::Move, 7, 99);
  EXPECT_EQ(NextFrame(), "") << "a mouse that moves with no button held is no touch";
  EXPECT_EQ(Input::PointerPosition().x, 16);
}

TEST_F(InputTest, TapsWithinOneFrameAreSpreadOutAndHoldUpNoOtherFinger) {
  Finger(Action::Down, 7, 10);
  Finger(Action::Move, 7, 11);
  Finger(Action::Up, 7, 12);
  Finger(Action::Down, 7, 20);
  Finger(Action::Up, 7, 20);
  Finger(Action::Down, 8, 50);
  // A touch shows one phase a frame, so finger 7's later events wait, while finger 8, pushed last,
  // still begins at once.
  EXPECT_EQ(NextFrame(), "0 Began 10, 1 Began 50");
  // The waiting move to 11 is swallowed by the lift at 12.
  EXPECT_EQ(NextFrame(), "0 Ended 12, 1 Stationary 50");
  EXPECT_EQ(NextFrame(), "1 Stationary 50, 0 Began 20");
  EXPECT_EQ(NextFrame(), "1 Stationary 50, 0 Ended 20");
}

TEST_F(InputTest, AnIdIsNotHandedOnInTheFrameItsTouchEnds) {
  Finger(Action::Down, 7, 10);
  NextFrame();
  Finger(Action::Up, 7, 10);
  Finger(Action::Down, 8, 50);
  // Finger 8 gets 1, since two touches in this frame would otherwise both be 0.
  EXPECT_EQ(NextFrame(), "0 Ended 10, 1 Began 50");
}

TEST_F(InputTest, ALostLiftOrALostFocusCancelsTheTouchWhereItWas) {
  Finger(Action::Down, 7, 10);
  NextFrame();
  Finger(Action::Down, 7, 30);
  // A second press without a lift ends the old touch at its last place; the new one begins a frame
  // later.
  EXPECT_EQ(NextFrame(), "0 Canceled 10");
  EXPECT_EQ(NextFrame(), "0 Began 30");

  Input::Push(KeyEvent{KeyCode::Up, true});
  Input::CancelAll();
  Finger(Action::Up, 7, 40);
  // The lift at 40 comes after the cancelling and changes nothing.
  EXPECT_EQ(NextFrame(), "0 Canceled 30");
  EXPECT_FALSE(Input::KeyIsDown(KeyCode::Up));
  EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, APressInTheClaimedAreaIsCountedThereAndSeenNowhereElseUntilItsLift) {
  Input::Claim([](Vec2 place) { return place.x < 5; });
  Finger(Action::Down, 7, 2);
  Finger(Action::Down, 8, 50);
  EXPECT_EQ(NextFrame(), "0 Began 50") << "the other finger takes the lowest id, as if the claimed one were not there";
  EXPECT_EQ(Input::ClaimedPresses(), 1);
  Finger(Action::Move, 7, 60);
  Finger(Action::Up, 8, 50);
  EXPECT_EQ(NextFrame(), "0 Ended 50") << "a claimed finger that moves out stays claimed";
  // Presses are counted for the current frame, not for as long as they are held.
  EXPECT_EQ(Input::ClaimedPresses(), 0);
  Finger(Action::Up, 7, 60);
  Finger(Action::Down, 7, 1);
  Finger(Action::Up, 7, 1);
  EXPECT_EQ(NextFrame(), "");
  EXPECT_EQ(Input::ClaimedPresses(), 1) << "a tap quicker than a frame";
  EXPECT_FALSE(Input::PointerWentDown());
  // Still where the unclaimed finger lifted; claimed ones do not move the pointer.
  EXPECT_EQ(Input::PointerPosition().x, 50);

  Input::Claim(nullptr);
  Finger(Action::Down, 7, 2);
  EXPECT_EQ(NextFrame(), "0 Began 2");
  EXPECT_EQ(Input::ClaimedPresses(), 0);
}

TEST_F(InputTest, AKeyTappedWithinOneFrameIsStillSeenOnce) {
  Input::Push(KeyEvent{KeyCode::Escape, true});
  Input::Push(KeyEvent{KeyCode::Escape, false});
  Input::Push(KeyEvent{KeyCode::Up, true});
  NextFrame();
  // The release in the same frame must not hide the press.
  EXPECT_TRUE(Input::KeyWentDown(KeyCode::Escape));
  NextFrame();
  EXPECT_FALSE(Input::KeyWentDown(KeyCode::Escape));
  EXPECT_FALSE(Input::KeyIsDown(KeyCode::Escape));
  EXPECT_TRUE(Input::KeyIsDown(KeyCode::Up));
}

}  // namespace
