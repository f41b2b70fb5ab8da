#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Component.h"

// Knows which components are due which hooks, and sees the destroyed out.
class Lifecycle : public Singleton<Lifecycle> {
 public:
  // A component was enabled.
  void Enlist(Component& component);
  // A component was disabled or destroyed: the lists that hold it are pruned before they next run.
  void Withdraw(const Component& component);
  void DestroyLater(Ref<Tracked> objectOrComponent) { doomed.push_back(objectOrComponent); }
  void Bury(std::unique_ptr<Tracked> dead) { graveyard.push_back(std::move(dead)); }

  void RunStarts();
  // Runs the pending starts first.
  void Run(FrameHook hook);
  void DestroyDoomed();

 private:
  struct HookList {
    std::vector<Ref<Component>> components;
    bool sorted = true;
    bool pruned = true;  // Holds nothing that has been disabled or destroyed since it was last pruned.
  };

  void ListHooks(Component& component);

  std::vector<Ref<Component>> unstarted;
  std::array<HookList, 4> hookLists;
  std::vector<Ref<Tracked>> doomed;
  std::vector<std::unique_ptr<Tracked>> graveyard;
};
