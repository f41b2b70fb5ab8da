#include "engine/platform/clock/ThreadClock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

double ThreadMilliseconds() {
  timespec worked{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
  return static_cast<double>(worked.tv_sec) * 1e3 + static_cast<double>(worked.tv_nsec) / 1e6;
}

double ThreadWaitForCoreMilliseconds() {
  // The kernel's figures for this thread: nanoseconds run, nanoseconds waited in the queue for a core, times run.
  struct Figures {
    int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    ~Figures() {
      if (file >= 0) close(file);
    }
  };
  thread_local const Figures figures;
  if (figures.file < 0) return 0;
  char text[96];
  const ssize_t length = pread(figures.file, text, sizeof text - 1, 0);
  if (length <= 0) return 0;
  text[length] = '\0';
  char* end = nullptr;
  std::strtoull(text, &end, 10);
  return static_cast<double>(std::strtoull(end, nullptr, 10)) / 1e6;
}
