/*
 * Passes each line to standard error, if its level is high enough, and then to the registered
 * sinks in the order they were added. One lock guards the sinks and the printed level.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

struct State {
  // Recursive, because a sink may log or add a listener while Write holds the lock on the same
  // thread.
  std::recursive_mutex mutex;
  std::vector<const Sink*> sinks;
  LogLevel printedLevel = LogLevel::Warning;
};

// Never destroyed, so that destructors may log at exit.
State& Shared() {
  static State* const state = new State;
  return *state;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  State& state = Shared();
  const std::lock_guard lock(state.mutex);
  if (level >= state.printedLevel) std::fputs(fmt::format("{}: {}\n", LevelName(level), message).c_str(), stderr);
  // Walked by index, since a sink that adds a listener may reallocate the vector.
  for (size_t i = 0; i < state.sinks.size(); ++i) (*state.sinks[i])(level, message);
}

void SetPrintedLevel(LogLevel level) {
  const std::lock_guard lock(Shared().mutex);
  Shared().printedLevel = level;
}

const char* LevelName(LogLevel level) {
  // Indexed by the level, so the order must match LogLevel.
  constexpr const char* NAMES[] = {"debug", "info", "warning", "error"};
  return NAMES[static_cast<int>(level)];
}

Listener::Listener(Sink sink) : sink(std::move(sink)) {
  const std::lock_guard lock(Shared().mutex);
  Shared().sinks.push_back(&this->sink);
}

// Taking the lock waits for a Write on another thread to end, so the sink is not destroyed while
// that thread runs it.
Listener::~Listener() {
  const std::lock_guard lock(Shared().mutex);
  std::erase(Shared().sinks, &sink);
}

}  // namespace Log
