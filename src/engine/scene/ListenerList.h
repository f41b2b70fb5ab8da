#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

// The components of one object that have an interface, for a part of the engine that tells them of something again
// and again: the object is searched only after it has gained or lost a component. It tells them as Notify does.
template <class Interface>
class ListenerList {
 public:
  bool IsEmpty(const GameObject& object) { return Current(object).empty(); }

  // Each listener, enabled or not, unless an earlier call destroyed it. One that is added during the notice hears the
  // next.
  template <class... Parameters, class... Args>
  void Notify(const GameObject& object, void (Interface::*method)(Parameters...), Args&&... args) {
    if (Current(object).empty()) return;
    const std::shared_ptr<const Entries> held = entries;  // A call may change the components, and so this list.
    for (const Entry& entry : *held) {
      if (entry.component) Guard(entry.component, [&] { (entry.listener->*method)(args...); });
    }
  }

 private:
  struct Entry {
    Ref<Component> component;
    Interface* listener;  // The same component, for as long as `component` is not empty.
  };
  using Entries = std::vector<Entry>;

  const Entries& Current(const GameObject& object) {
    static const Entries none;
    if (object.ComponentsStamp() != stamp) {
      stamp = object.ComponentsStamp();
      auto found = std::make_shared<Entries>();
      for (const auto& component : object.Components()) {
        if (auto* listener = dynamic_cast<Interface*>(component.get())) found->push_back({*component, listener});
      }
      entries = found->empty() ? nullptr : std::move(found);
    }
    return entries ? *entries : none;
  }

  uint64_t stamp = 0;
  std::shared_ptr<const Entries> entries;
};
