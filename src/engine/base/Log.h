#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error };

// Callable from any thread. An error means a fault of ours: every test and play fails on one.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view message)>;

void Write(LogLevel level, std::string_view message);

// Lines of at least this level go to standard error; warnings and errors unless changed.
void SetPrintedLevel(LogLevel level);
const char* LevelName(LogLevel level);

// Receives every line for as long as it lives, one at a time, on the thread that logged it.
class Listener {
 public:
  explicit Listener(Sink sink);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Sink sink;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
