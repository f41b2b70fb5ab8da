// Starts a program and tells when the screen took the look that it has at the end, and kept it: the yardstick of
// bench/start-up for a program that says nothing of its start. What moves on less than a hundredth of the screen, such
// as a blinking cursor, counts as still.
// usage: settled SECONDS PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int STRIDE = 8;       // every eighth pixel of every eighth row
constexpr int NEAR = 24;        // of 255, summed over the three channels
constexpr double STILL = 0.01;  // of the sampled pixels

using Look = std::vector<std::uint32_t>;

Look LookOf(Display* display, Window root, int width, int height) {
  Look look;
  XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return look;
  for (int y = 0; y < height; y += STRIDE) {
    for (int x = 0; x < width; x += STRIDE) look.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
  }
  XDestroyImage(image);
  return look;
}

bool Differs(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift < 24; shift += 8)
    sum += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
  return sum > NEAR;
}

bool IsNear(const Look& a, const Look& b) {
  if (a.size() != b.size()) return false;
  size_t different = 0;
  for (size_t i = 0; i < a.size(); ++i) different += Differs(a[i], b[i]);
  return static_cast<double>(different) <= STILL * static_cast<double>(a.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: settled SECONDS PROGRAM [ARGUMENT...]\n", stderr);
    return EXIT_FAILURE;
  }
  const std::chrono::duration<double> watched(std::atof(argv[1]));
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("settled: no display\n", stderr);
    return EXIT_FAILURE;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen;
  XGetWindowAttributes(display, root, &screen);
  const Look empty = LookOf(display, root, screen.width, screen.height);

  const Clock::time_point start = Clock::now();
  const pid_t program = fork();
  if (program == 0) {
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  std::vector<std::pair<Clock::time_point, Look>> looks;
  while (Clock::now() - start < watched) {
    looks.emplace_back(Clock::now(), LookOf(display, root, screen.width, screen.height));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Some programs ask before they end.
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
  XCloseDisplay(display);

  const Look& last = looks.back().second;
  if (IsNear(last, empty)) {
    std::fprintf(stderr, "settled: %s showed nothing\n", argv[2]);
    return EXIT_FAILURE;
  }
  size_t settled = looks.size() - 1;
  while (settled > 0 && IsNear(looks[settled - 1].second, last)) --settled;
  const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(looks[settled].first - start);
  std::printf("%lld\n", static_cast<long long>(passed.count()));
}
