/*
 * Runs a play as a chain of child processes, one for each run of the game. The parent compiles the
 * script once and each fork inherits the steps, while Progress lies in shared memory and carries
 * the state from one child to the next. After each child the parent reads the outcome there:
 * GoesOn starts another child, Held and Failed end the loop, and Died makes the parent report the
 * failure itself, from the step noted in Progress and the child's exit status.
 */
#include "playtest/process/Supervisor.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <system_error>
#include <type_traits>

#include "engine/app/Installation.h"
#include "engine/platform/files/TemporaryFolder.h"
#include "playtest/Play.h"
#include "playtest/commands/Commands.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using Outcome = Progress::Outcome;

// Call it straight after the failed call, before anything else can change errno.
[[noreturn]] void ThrowSystemError(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

std::shared_ptr<Progress> MakeSharedProgress() {
  static_assert(std::is_trivially_copyable_v<Progress>, "no pointer means anything to the next process");
  void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) ThrowSystemError("mmap");
  // The deleter only unmaps. No destructor has to run, since a trivially copyable type has a
  // trivial one.
  return {new (memory) Progress, [](Progress* progress) { munmap(progress, sizeof(Progress)); }};
}

// Runs `work` in a child process, which then ends without any tidying up. Gives the status as `waitpid` does.
int RunInChild(const std::function<void()>& work) {
  // Text still in the buffers would be copied by the fork and then written by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("fork");
  if (child == 0) {
    // If the parent dies, the game goes with it instead of running on alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // An exception that leaves `work` terminates the child here. Otherwise it would unwind into
    // the child's copy of Supervise and main.
    [&work]() noexcept { work(); }();
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal that merely interrupts the wait is no failure, so the wait starts again.
    if (errno != EINTR) ThrowSystemError("waitpid");
  }
  return status;
}

std::string DescribeDeath(int status) {
  if (WIFSIGNALED(status)) return fmt::format("it crashed: {}", strsignal(WTERMSIG(status)));
  return fmt::format("it exited with status {}", WEXITSTATUS(status));
}

void PrepareFolders(Options& options, const fs::path& scratch) {
  if (options.dataFolder.empty()) options.dataFolder = scratch / "data";
  if (options.outFolder.empty()) {
    options.outFolder =
        Installation::ProgramFolder() / "plays" / (options.script == "-" ? "stdin" : options.script.stem());
  }
  fs::create_directories(options.dataFolder);
  fs::create_directories(options.outFolder);
  // Clears what an earlier play left in the same folder, so that an old failure picture is not
  // taken for a new one. Removing a file that is not there is no error.
  fs::remove(options.outFolder / Journal::LOG_FILE);
  fs::remove(options.outFolder / fmt::format("{}.png", Play::FAILURE_PICTURE));
}

}  // namespace

bool Supervise(Options options) {
  const std::vector<Step> steps = Compile(ReadScript(options.script));
  const TemporaryFolder scratch;
  PrepareFolders(options, scratch.Path());

  const auto progress = MakeSharedProgress();
  progress->size = options.size;
  int status = 0;
  do {
    progress->outcome = Outcome::Died;
    status = RunInChild([&] {
      // Never destroyed: `kill` must leave the game no last word.
      auto* play = new Play(options, *progress, scratch.Path());
      progress->outcome = play->Run(steps);
    });
    if (progress->outcome == Outcome::AwaitsPowerCut) {
      // Only death by SIGKILL counts as the power cut; any other end is a failure. The killed
      // child could not move the step on, so it is done here, or the step under way would still be
      // the one just finished.
      const bool cut = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      progress->outcome = cut ? Outcome::GoesOn : Outcome::Died;
      if (cut) ++progress->step;
    }
  } while (progress->outcome == Outcome::GoesOn);

  if (progress->outcome == Outcome::Died) {
    ReportFailure(steps, progress->step, PlayFailure("the game to go on", DescribeDeath(status)).what());
  }
  return progress->outcome == Outcome::Held;
}

}  // namespace Playtest
