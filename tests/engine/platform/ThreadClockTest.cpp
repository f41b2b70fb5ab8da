#include "engine/platform/clock/ThreadClock.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Three threads that never rest share one core: each is ready to run all the time, and works a third of it at most.
// What it does not work it waits for the core; asleep it waits for none.
TEST(ThreadClockTest, AThreadThatSharesItsCoreWaitsForItAndOneAsleepDoesNot) {
  // Asleep it is not ready to run: only its wake-up, beyond the sleep, can wait for a core.
  const Clock::time_point fellAsleep = Clock::now();
  const double waitedBeforeSleep = ThreadWaitForCoreMilliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double waitedAsleep = ThreadWaitForCoreMilliseconds() - waitedBeforeSleep;
  EXPECT_LE(waitedAsleep, MillisecondsSince(fellAsleep) - 200 + 2);

  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  std::atomic<bool> stop = false;
  const auto spin = [&] {
    pthread_setaffinity_np(pthread_self(), sizeof one, &one);
    while (!stop) {
    }
  };
  std::vector<std::thread> others;
  for (int i = 0; i < 2; ++i) others.emplace_back(spin);
  cpu_set_t before;
  pthread_getaffinity_np(pthread_self(), sizeof before, &before);
  pthread_setaffinity_np(pthread_self(), sizeof one, &one);

  const Clock::time_point start = Clock::now();
  const double workedBefore = ThreadMilliseconds();
  const double waitedBefore = ThreadWaitForCoreMilliseconds();
  while (MillisecondsSince(start) < 300) {
  }
  const double wall = MillisecondsSince(start);
  const double worked = ThreadMilliseconds() - workedBefore;
  const double waited = ThreadWaitForCoreMilliseconds() - waitedBefore;
  stop = true;
  for (std::thread& other : others) other.join();
  pthread_setaffinity_np(pthread_self(), sizeof before, &before);

  EXPECT_LT(worked, wall * 0.5);
  EXPECT_GT(waited, wall * 0.4);
  EXPECT_NEAR(worked + waited, wall, wall * 0.15);
}

}  // namespace
