/*
 * Runs FramePacer against simulated time, so ten seconds of frames pass without waiting. Each
 * frame moves the moment on by its work, the wait for a display and the sleep NextFrame asks for.
 * The number of frames then gives the rate.
 */
#include "engine/platform/window/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using Moment = FramePacer::Moment;

// The pacer is told the claimed rate and the display keeps the real one; 0 is no sync, and -1 no
// target.
struct Machine {
  int targetRate;
  int claimedSyncRate;
  int realSyncRate;
  int expectedRate;
};

// Frames of 3 ms on a system that always oversleeps a little.
double FramesASecond(const Machine& machine) {
  constexpr int SECONDS = 10;
  const Moment start(1h);
  FramePacer pacer;
  int frames = 0;
  for (Moment now = start; now < start + std::chrono::seconds(SECONDS); ++frames) {
    now += 3ms;
    if (machine.realSyncRate > 0) {
      const auto period = Moment::duration(1s) / machine.realSyncRate;
      // On to the next refresh: at 60 Hz a frame done 3 ms in waits until 16.67 ms.
      now += period - (now - start) % period;
    }
    const Moment next = pacer.NextFrame(now, machine.targetRate, machine.claimedSyncRate);
    if (next > now) now = next + 500us;
  }
  return static_cast<double>(frames) / SECONDS;
}

TEST(FramePacerTest, HoldsTheTargetRateOnAnyDisplay) {
  const Machine machines[] = {{60, 0, 0, 60},   {60, 60, 60, 60}, {61, 60, 60, 60},    {60, 144, 144, 60},
                              {30, 60, 60, 30}, {60, 60, 0, 63},  {-1, 144, 144, 144}, {-1, 0, 0, 60}};
  for (const Machine& machine : machines) {
    EXPECT_NEAR(FramesASecond(machine), machine.expectedRate, 0.5)
        << machine.targetRate << " on " << machine.claimedSyncRate << "/" << machine.realSyncRate;
  }
}

TEST(FramePacerTest, DoesNotRushAfterAStall) {
  FramePacer pacer;
  pacer.NextFrame(Moment(1h), 60, 0);
  const Moment late(1h + 5s);
  EXPECT_EQ(pacer.NextFrame(late, 60, 0), late);
  // The schedule starts afresh at the late frame; the 300 frames missed in five seconds are not
  // made up.
  EXPECT_GT(pacer.NextFrame(late + 1ms, 60, 0), late + 16ms);
}

}  // namespace
