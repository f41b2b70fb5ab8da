/*
 * Runs the timer of a room, the popup that offers to shorten it, and the cool-down that keeps a
 * creature from its toys. The first two go by a wall clock that the fixture sets and the tests
 * push forward by hand, while the cool-down is driven by simulated seconds. Texts, bar, touch area
 * and position are then read from the spawned objects.
 */
#include "engine/physics/2d/Physics2D.h"
#include "engine/platform/clock/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Text.h"
#include "game/core/timers/CoolDownTimer.h"
#include "game/core/timers/SpeedUpTimer.h"
#include "game/core/timers/Timer.h"
#include "support/EngineTest.h"

class TimersTest : public EngineTest {
 protected:
  // The member below is initialised before this body runs, so the timer is spawned before the
  // clock is set. Its times come later, from CountDown.
  TimersTest() { WallClock::Instance().Set(DateTime({2024, 6, 1}, DateTimeKind::Utc)); }

  // A negative number gives an end that has already passed.
  void CountDown(double seconds) { timer->SetTime(DateTime::Now().AddSeconds(seconds), DateTime::Now()); }
  std::string Shown() const { return timer->GetComponentInChildren<WorldText>()->GetText(); }

  Ref<Timer> timer = Spawn<Timer>("template: ui/timer/Timer");
};

// With 3723.9 seconds left the room shows 01:02:03 and the popup 01:02:04. The popup's second text
// is what a skip of 20 minutes would leave, 42:04, and it stops at zero when less than that is
// left.
TEST_F(TimersTest, TheRoomRoundsDownAndThePopupRoundsUp) {
  const auto popup = Spawn<SpeedUpTimer>("template: ui/timer/SpeedUpTimer");
  const auto texts = popup->Object().GetComponentsInChildren<Text>();
  const struct {
    double seconds;
    const char *room, *now, *afterSkip;
  } CASES[] = {{59.5, "00:59", "01:00", "00:00"},
               {3723.9, "01:02:03", "01:02:04", "42:04"},
               {27 * 3600, "27:00:00", "27:00:00", "26:40:00"},
               {-5, "00:00", "00:00", "00:00"}};
  for (const auto& one : CASES) {
    CountDown(one.seconds);
    popup->Init(*timer);
    EXPECT_EQ(Shown(), std::string("<mspace=0.6em>") + one.room);
    EXPECT_EQ(texts[0]->GetText(), one.now);
    EXPECT_EQ(texts[1]->GetText(), one.afterSkip);
  }
}

// Rounding must neither drop a second nor show one twice. From 100.5 seconds, 90 seconds of frames
// lead to 10.5, so the texts run from 100 down to 10.
TEST_F(TimersTest, TheRoomShowsEachSecondOnceAndInTurn) {
  CountDown(100.5);
  std::vector<std::string> shown{Shown()};
  for (int frame = 0; frame < 90 * 60; ++frame) {
    WallClock::Instance().Advance(TimeSpan::FromSeconds(FRAME));
    RunFrames();
    if (Shown() != shown.back()) shown.push_back(Shown());
  }
  std::vector<std::string> expected;
  for (int left = 100; left >= 10; --left) expected.push_back("<mspace=0.6em>" + CountdownText(left));
  EXPECT_EQ(shown, expected);
}

TEST_F(TimersTest, ItGoesByTheWallClockEndsOnceAndIsTouchableOnlyWhileShown) {
  CountDown(640);
  WallClock::Instance().Advance(TimeSpan::FromSeconds(160));
  RunFrames();
  // 160 of 640 seconds have gone by, a quarter, and the bar's scale is the share elapsed.
  EXPECT_NEAR(timer->Object().Find("Frame/Bar")->LocalScale().x, 0.25f, 1e-3f);
  EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
  EXPECT_FALSE(timer->IsDone());

  timer->Hide();
  timer->Skip();
  RunFrames();
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
  EXPECT_EQ(timer->SkipMinutes(), 9);
  // Asking uses up the answer: the first call after the end returns true and the next one false,
  // so whoever asks first has to act on it.
  EXPECT_TRUE(timer->IsDone());
  EXPECT_FALSE(timer->IsDone());
}

// Started with 5 seconds, it blocks other things for half of that. At 2.4 seconds the other toy is
// still refused, at 2.6 it is free, and the toy itself is free by 5.1.
TEST_F(TimersTest, ACoolDownKeepsFromEverythingFirstAndFromItsOwnToyLonger) {
  const auto coolDown = Spawn<CoolDownTimer>("CoolDownTimer:");
  const auto toy = GameObject::Create("Toy"), other = GameObject::Create("Other");
  RunSeconds(0.1f);  // Idle first, as a creature's mostly is.
  coolDown->StartTimer(*toy, 5);
  RunSeconds(2.4f);
  EXPECT_FALSE(coolDown->IsCoolDownCompleteForObject(*other));
  RunSeconds(0.2f);
  EXPECT_TRUE(coolDown->IsCoolDownCompleteForObject(*other));
  EXPECT_FALSE(coolDown->IsCoolDownCompleteForObject(*toy));
  RunSeconds(2.5f);
  EXPECT_TRUE(coolDown->IsCoolDownCompleteForObject(*toy));
  EXPECT_EQ(coolDown->State(), TimerState::None);
}

TEST_F(TimersTest, ItStepsAsideFromUnderACornerButtonOnlyWhileShown) {
  Spawn("{position: [0, 0, -10], Camera: {size: 5}}");
  // The camera sees 5 units up and 5 times the aspect sideways, so this is 0.3 from the left edge,
  // and a height of 4.6 is 0.4 below the top.
  const float place = 0.3f - 5 * Camera::Main()->Aspect();
  timer->Object().SetPosition({place, 4.6f, 0});
  timer->Hide();
  RunFrames(2);
  EXPECT_EQ(timer->Object().Position().x, place);
  timer->Show();
  RunFrames(1);
  EXPECT_GT(timer->Object().Position().x, place + 0.5f);
}
