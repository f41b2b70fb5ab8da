#include "engine/scene/Lifecycle.h"

namespace {

void SortByExecutionOrder(std::vector<Ref<Component>>& components) {
  std::erase(components, nullptr);
  const auto order = [](const Ref<Component>& component) { return component->TypeOf().executionOrder; };
  if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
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

void Lifecycle::ListHooks(Component& component) {
  const unsigned missing = component.TypeOf().frameHooks & ~component.listedHooks;
  component.listedHooks |= missing;
  for (size_t hook = 0; hook < hookLists.size(); ++hook) {
    if (!(missing & Component::Bit(static_cast<FrameHook>(hook)))) continue;
    hookLists[hook].components.emplace_back(component);
    hookLists[hook].sorted = false;
  }
}

void Lifecycle::RunStarts() {
  while (!unstarted.empty()) {
    std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
    SortByExecutionOrder(batch);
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
    std::erase_if(list.components, [hook](const Ref<Component>& component) {
      if (component && !component->live) component->listedHooks &= ~Component::Bit(hook);
      return !component || !component->live;
    });
  }
  if (!std::exchange(list.sorted, true)) SortByExecutionOrder(list.components);
  // Components lie all over memory. Asked for all at once, their reads overlap, where the calls below would wait for
  // each in turn.
  for (const Ref<Component>& component : list.components) __builtin_prefetch(component.Get());
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    const Ref<Component> reference = list.components[i];
    Component* component = reference.Get();
    if (!component) {
      list.pruned = false;  // Freed without being switched off first.
    } else if (component->live) {
      Guard(reference, [&] { (component->*method)(); });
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
