/*
 * Keeps jobs in one list and serves them from at most three threads, started on demand. One mutex
 * guards the list, the names of running queues and the stop flag, and one condition variable
 * announces changes to them.
 */
#include "engine/platform/Workers.h"

#include <algorithm>

namespace {
constexpr size_t MOST_THREADS = 3;
}

Workers::~Workers() {
  WaitUntilIdle();
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void Workers::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return waiting.empty() && runningQueues.empty(); });
}

void Workers::Enqueue(Job job) {
  const std::lock_guard lock(mutex);
  waiting.push_back(std::move(job));
  // With one job running and one waiting, 1 < min(3, 2) starts a second thread.
  if (threads.size() < std::min(MOST_THREADS, waiting.size() + runningQueues.size())) {
    threads.emplace_back(&Workers::Serve, this);
  }
  changed.notify_all();
}

std::deque<Workers::Job>::iterator Workers::FindRunnable() {
  return std::find_if(waiting.begin(), waiting.end(),
                      [this](const Job& job) { return job.queue.empty() || !runningQueues.contains(job.queue); });
}

void Workers::Serve() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return stopping || FindRunnable() != waiting.end(); });
    if (stopping) return;

    const auto next = FindRunnable();
    // Jobs without a queue are entered too, so that WaitUntilIdle sees them; several may run at
    // once, hence a multiset.
    const auto running = runningQueues.insert(next->queue);
    std::function<void()> work = std::move(next->work);
    waiting.erase(next);

    lock.unlock();
    work();
    // Destroys what the job captured before the lock is taken again.
    work = nullptr;
    lock.lock();

    runningQueues.erase(running);
    changed.notify_all();
  }
}
