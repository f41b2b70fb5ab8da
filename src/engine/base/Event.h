#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/MethodId.h"

// A list of listeners, called in the order in which they were added. Each has an owner and ends with it.
// A listener may add and remove listeners, raise the event again, or destroy the event or its own owner; one added
// during a raise waits for the next, and one removed is not called any more.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;
  ~Event() { RemoveAll(); }

  void Add(const Tracked* owner, std::function<void(Args...)> call) { Append(owner, {}, std::move(call)); }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    Append(owner, method, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Takes back all that this owner added.
  void Remove(const Tracked* owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner == owner; });
  }
  void Remove(const Tracked* owner, MethodId method) {
    RemoveIf([&](const Listener& listener) { return listener.owner == owner && listener.method == method; });
  }
  void RemoveAll() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    for (const auto& listener : listeners) {
      if (listener->owner) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    for (const auto& listener : std::vector(listeners)) {
      if (listener->owner) Guard(listener->owner, [&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<const Tracked> owner;
    MethodId method;
    std::function<void(Args...)> call;
  };

  void Append(const Tracked* owner, MethodId method, std::function<void(Args...)> call) {
    RemoveIf([](const Listener& listener) { return !listener.owner; });
    listeners.push_back(std::make_shared<Listener>(Listener{owner, method, std::move(call)}));
  }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(listeners, [&](const std::shared_ptr<Listener>& listener) {
      if (!test(*listener)) return false;
      listener->owner = nullptr;
      return true;
    });
  }

  std::vector<std::shared_ptr<Listener>> listeners;
};
