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
  // A component was disabled, destroyed or freed: the lists that hold it are pruned before they next run.
  void Withdraw(const Component& component);
  // A paused component keeps its place on the hook's list, but the frame passes it by without reading it.
  void SetPaused(const Component& component, FrameHook hook, bool paused);
  void DestroyLater(Ref<Tracked> objectOrComponent) { doomed.push_back(objectOrComponent); }
  void Bury(std::unique_ptr<Tracked> dead) { graveyard.push_back(std::move(dead)); }

  void RunStarts();
  // Runs the pending starts first.
  void Run(FrameHook hook);
  void DestroyDoomed();

 private:
  using Call = void (*)(Reflected&);
  struct Listed {
    Ref<Component> component;
    Call call = nullptr;
    bool paused = false;
  };
  // While the list is pruned the frame reads only the targets and their calls, eight to a line, and the pauses,
  // sixty-four to a line.
  struct HookList {
    std::vector<Ref<Component>> components;
    std::vector<Component*> targets;  // What each reference remembers, in the same order.
    // The class's own call of its override, or null where only the virtual call is sure to reach the right one.
    std::vector<Call> calls;
    std::vector<unsigned char> paused;
    bool sorted = true;
    // Holds nothing that has been disabled, destroyed or freed since it was last pruned. While this holds, what each
    // reference remembers is its live target, and the frame reads it without asking the table of the living.
    bool pruned = true;
  };

  void ListHooks(Component& component);
  // Prunes or sorts a list through whole entries, which is rarely needed.
  template <class Change>
  static void Reorder(HookList& list, Change change);

  std::vector<Ref<Component>> unstarted;
  std::array<HookList, 4> hookLists;
  std::vector<Ref<Tracked>> doomed;
  std::vector<std::unique_ptr<Tracked>> graveyard;
};
