#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Singleton.h"

// The outcome of work given to Workers. Poll it from the main thread; dropping it does not cancel the work.
template <typename T>
class WorkerTask {
 public:
  explicit WorkerTask(std::shared_future<T> outcome) : outcome(std::move(outcome)) {}

  bool IsDone() const { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Waits if need be, and throws what the work threw.
  decltype(auto) Result() const { return outcome.get(); }
  // True once the work has ended by throwing.
  bool HasFailed() const {
    try {
      if (IsDone()) outcome.get();
      return false;
    } catch (const std::exception&) {
      return true;
    }
  }

 private:
  std::shared_future<T> outcome;
};

// Runs slow work off the main thread. The work may touch only what it captured by value: no singleton, no log.
class Workers : public Singleton<Workers> {
 public:
  // Finishes everything that is queued.
  ~Workers() override;

  // Work on the same `queue` (a file's path, say) runs one at a time, in order. An empty name asks for no order.
  template <typename Work>
  auto Run(std::string queue, Work work) {
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    WorkerTask<Result> handle(task->get_future().share());
    Enqueue({std::move(queue), [task] { (*task)(); }});
    return handle;
  }

  // Blocks until nothing is queued or running.
  void WaitUntilIdle();

 private:
  struct Job {
    std::string queue;
    std::function<void()> work;
  };

  void Enqueue(Job job);
  void Serve();
  std::deque<Job>::iterator FindRunnable();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> waiting;
  std::multiset<std::string> runningQueues;
  std::vector<std::thread> threads;
  bool stopping = false;
};
