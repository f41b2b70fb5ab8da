/*
 * Starts a child process that opens a web address, or calls the replacement if one is set.
 */
#include "engine/platform/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>

extern char** environ;

namespace SystemBrowser {

namespace {

std::mutex mutex;
std::function<bool(const std::string&)> replacement;

bool Spawn(const std::string& url) {
  // posix_spawnp takes pointers to mutable characters, so both words are copied into strings of
  // their own.
  std::string program = "xdg-open", argument = url;
  char* const words[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, words, environ) != 0) return false;
  // Reaped whenever it ends; nobody waits for it.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool Open(const std::string& url) {
  std::function<bool(const std::string&)> opener;
  {
    // The opener is copied under the lock but called after it, so an opener may itself call Use
    // without a deadlock.
    const std::lock_guard lock(mutex);
    opener = replacement;
  }
  return opener ? opener(url) : Spawn(url);
}

void Use(std::function<bool(const std::string& url)> opener) {
  const std::lock_guard lock(mutex);
  replacement = std::move(opener);
}

}  // namespace SystemBrowser
