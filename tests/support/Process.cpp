/*
 * Starts a program with its output and errors joined in one pipe, and collects what it writes.
 * WaitForOutput and Wait both read through ReadMore, which kills a program that stays silent too
 * long.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "engine/app/Installation.h"

namespace {

// Limits each single silence, not the whole run: two minutes without output.
constexpr int PATIENCE_MS = 120'000;
constexpr int SIGNAL_STATUS = 128;

}  // namespace

Process::Process(const std::vector<std::string>& words) {
  int ends[2];
  // With O_CLOEXEC the program does not inherit these two descriptors; the copies that dup2 makes
  // stay open in it.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  pipe = ends[0];

  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Our copy of the writing end must go, or reading would never come to an end.
  close(ends[1]);
  // The destructor does not run when a constructor throws, so the pipe is closed here.
  if (error != 0) {
    close(pipe);
    throw std::system_error(error, std::generic_category(), words[0]);
  }
}

Process::~Process() {
  if (id != 0) {
    Signal(SIGTERM);
    Wait();
  }
  close(pipe);
}

std::string Process::Built(std::string_view name) { return Installation::ProgramFolder() / name; }

bool Process::WaitForOutput(std::string_view text) {
  while (output.find(text) == std::string::npos) {
    if (!ReadMore()) return false;
  }
  return true;
}

// Reads to the end first, since a program facing a full pipe would never exit. One ended by
// SIGKILL, signal 9, gives 128 + 9 = 137.
int Process::Wait() {
  while (ReadMore()) continue;
  int status = 0;
  // Clearing the id keeps a later Signal from reaching another process that was given the same
  // number.
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFSIGNALED(status) ? SIGNAL_STATUS + WTERMSIG(status) : WEXITSTATUS(status);
}

void Process::Signal(int signal) {
  if (id != 0) kill(id, signal);
}

bool Process::ReadMore() {
  pollfd readable{.fd = pipe, .events = POLLIN};
  if (poll(&readable, 1, PATIENCE_MS) <= 0) {
    Signal(SIGKILL);
    return false;
  }
  char buffer[4096];
  const ssize_t count = read(pipe, buffer, sizeof buffer);
  if (count > 0) output.append(buffer, count);
  return count > 0;
}
