#include "engine/scene/Lifecycle.h"

#include <functional>

namespace {

// Drops the freed, and keeps the order in which the rest came among those of the same class order.
template <class Entry, class Reference>
void SortByExecutionOrder(std::vector<Entry>& entries, Reference reference) {
  std::erase_if(entries, [&](const Entry& entry) { return !std::invoke(reference, entry); });
  const auto order = [&](const Entry& entry) { return std::invoke(reference, entry)->TypeOf().executionOrder; };
  if (!std::ranges::is_sorted(entries, {}, order)) std::ranges::stable_sort(entries, {}, order);
}

}  // namespace

void Lifecycle::Enlist(Component& component) {
  if (component.started) {
    ListHooks(component);
  } else {
    unstarted.emplace_back(component);
  }
}

void Lifecycle::Withdraw(const Component& component) {
  for (size_t hook = 0; hook < hookLists.size(); ++hook) {
    if (component.listedHooks & Component::Bit(static_cast<FrameHook>(hook))) hookLists[hook].pruned = false;
  }
}

void Lifecycle::SetPaused(const Component& component, FrameHook hook, bool paused) {
  if (!(component.listedHooks & Component::Bit(hook))) return;
  HookList& list = hookLists[static_cast<size_t>(hook)];
  // What it remembers is only compared here: an entry left by a freed component at the same address reads empty.
  for (size_t i = 0; i < list.components.size(); ++i) {
    if (list.components[i].Remembered() == &component && list.components[i]) list.paused[i] = paused;
  }
}

template <class Change>
void Lifecycle::Reorder(HookList& list, Change change) {
  std::vector<Listed> entries;
  entries.reserve(list.components.size());
  for (size_t i = 0; i < list.components.size(); ++i) {
    entries.push_back({list.components[i], list.calls[i], list.paused[i] != 0});
  }
  change(entries);
  list.components.clear();
  list.targets.clear();
  list.calls.clear();
  list.paused.clear();
  for (const Listed& entry : entries) {
    list.components.push_back(entry.component);
    list.targets.push_back(entry.component.Remembered());
    list.calls.push_back(entry.call);
    list.paused.push_back(entry.paused);
  }
}

void Lifecycle::ListHooks(Component& component) {
  const TypeInfo& type = component.TypeOf();
  // A class derived from a reflected one without being reflected itself may override a hook again.
  const bool exact = type.exact && *type.exact == typeid(component);
  const unsigned missing = type.frameHooks & ~component.listedHooks;
  component.listedHooks |= missing;
  for (size_t hook = 0; hook < hookLists.size(); ++hook) {
    const unsigned bit = Component::Bit(static_cast<FrameHook>(hook));
    if (!(missing & bit)) continue;
    hookLists[hook].components.emplace_back(component);
    hookLists[hook].targets.push_back(&component);
    hookLists[hook].calls.push_back(exact ? type.hookCalls[hook] : nullptr);
    hookLists[hook].paused.push_back((component.pausedHooks & bit) != 0);
    hookLists[hook].sorted = false;
  }
}

void Lifecycle::RunStarts() {
  while (!unstarted.empty()) {
    std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
    SortByExecutionOrder(batch, std::identity{});
    for (const Ref<Component>& component : batch) {
      if (!component || !component->live || component->started) continue;
      component->started = true;
      ListHooks(*component);
      Guard(component, [&] { component->OnStart(); });
    }
  }
}

void Lifecycle::Run(FrameHook hook) {
  static constexpr void (Component::*METHODS[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                     &Component::OnAnimate, &Component::OnLateUpdate};
  RunStarts();
  const auto method = METHODS[static_cast<size_t>(hook)];
  HookList& list = hookLists[static_cast<size_t>(hook)];
  // Most frames nothing has been switched off, and the list is not walked twice.
  if (!std::exchange(list.pruned, true)) {
    Reorder(list, [hook](std::vector<Listed>& entries) {
      std::erase_if(entries, [hook](const Listed& entry) {
        Component* component = entry.component.Get();
        if (component && !component->live) component->listedHooks &= ~Component::Bit(hook);
        return !component || !component->live;
      });
    });
  }
  if (!std::exchange(list.sorted, true)) {
    Reorder(list, [](std::vector<Listed>& entries) { SortByExecutionOrder(entries, &Listed::component); });
  }
  // Components lie all over memory. Asked for all at once, their reads overlap, where the calls below would wait for
  // each in turn.
  for (size_t i = 0; i < list.targets.size(); ++i) {
    if (!list.paused[i]) __builtin_prefetch(list.targets[i]);
  }
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    if (list.paused[i]) continue;
    // Until a hook withdraws something on this list, all on it is live, and what each reference remembers is its
    // target: the call is the first read of the component. A hook may enable more components, and the list grows
    // under it, so the culprit of a failure is found again by its place.
    const Call call = list.calls[i];
    if (list.pruned) {
      Component* component = list.targets[i];
      GuardFinding([&] { return static_cast<const Tracked*>(list.components[i].Get()); },
                   [&] { call ? call(*component) : (component->*method)(); });
      continue;
    }
    const Ref<Component> reference = list.components[i];
    if (Component* component = reference.Get(); !component) {
      list.pruned = false;  // Freed without being switched off first.
    } else if (component->live) {
      Guard(reference, [&] { call ? call(*component) : (component->*method)(); });
    }
  }
}

void Lifecycle::DestroyDoomed() {
  while (!doomed.empty()) {
    for (const Ref<Tracked>& victim : std::exchange(doomed, {})) {
      if (const auto object = victim.As<GameObject>()) object->DestroyNow();
      if (const auto component = victim.As<Component>()) component->DestroyComponentNow();
    }
  }
  std::exchange(graveyard, {});
}
