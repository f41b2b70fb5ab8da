/*
 * Checks that tasks of one named queue run in turn, that a failure does not stop those behind it
 * and that one queue does not wait for another.
 */
#include "engine/platform/Workers.h"

#include <numeric>

#include "support/EngineTest.h"

namespace {

using WorkersTest = EngineTest;

TEST_F(WorkersTest, OneQueueRunsInOrderPastAFailureAndIsFinishedBeforeTheEngineEnds) {
  std::vector<int> order;
  const auto failing = Workers::Instance().Run("file", [] { throw std::runtime_error("full"); });
  // No lock guards order: one queue runs one task at a time, and Restart finishes them all before
  // it is read.
  for (int i = 0; i < 200; ++i) Workers::Instance().Run("file", [&order, i] { order.push_back(i); });
  Restart();

  std::vector<int> expected(200);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(failing.HasFailed());
}

TEST_F(WorkersTest, ABusyQueueHoldsUpNoOther) {
  std::promise<void> release;
  const auto slow = Workers::Instance().Run("a", [gate = release.get_future().share()] { gate.wait(); });
  const auto behind = Workers::Instance().Run("a", [] {});
  // Result waits here while queue a is still held, so a single line for both queues would hang.
  EXPECT_EQ(Workers::Instance().Run("b", [] { return 5; }).Result(), 5);
  EXPECT_FALSE(behind.IsDone());
  release.set_value();
  Workers::Instance().WaitUntilIdle();
  EXPECT_TRUE(slow.IsDone() && behind.IsDone());
}

}  // namespace
