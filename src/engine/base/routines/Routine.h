#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

// What a routine can co_await, besides another Routine or a RoutineHandle. Every wait but Until takes at least a frame.
struct NextFrame {};
// After this frame has been drawn.
struct EndOfFrame {};
struct Seconds {
  explicit Seconds(double length) : length(length) {}
  double length;
};
// Whatever the time scale.
struct RealSeconds {
  explicit RealSeconds(double length) : length(length) {}
  double length;
};
// Asks at once, then every frame.
struct Until {
  explicit Until(std::function<bool()> holds) : holds(std::move(holds)) {}
  std::function<bool()> holds;
};

class RoutineHandle;

// Work that is spread over frames. It does nothing until it is given to StartRoutine or awaited by a running routine,
// of which it is then a part. Write one as a member function that takes its parameters by value, never as a lambda.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(frame); }

 private:
  friend class Job;

  // When a suspended routine, with all that it is nested in, goes on.
  struct Wait {
    enum class Kind { Frame, EndOfFrame, Time, RealTime, Condition, Nested };
    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition = nullptr;
  };

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

class Routine::promise_type {
 public:
  struct Pause {
    bool skipped = false;
    bool await_ready() const { return skipped; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Pause await_transform(NextFrame);
  Pause await_transform(EndOfFrame);
  Pause await_transform(Seconds seconds);
  Pause await_transform(RealSeconds seconds);
  Pause await_transform(Until until);
  Pause await_transform(Routine routine);
  Pause await_transform(const RoutineHandle& other);

 private:
  friend class Job;

  Wait wait;
  Routine nested;
  std::exception_ptr failure;
};
