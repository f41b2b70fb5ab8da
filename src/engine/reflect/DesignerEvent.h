#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/TypeInfo.h"

// An event that content can wire to DESIGNER_ACTIONS, as one call or a list of them:
//
//   onClick: [Shop.Open, "Door.Knock(3)", Close]
//
// A call with no object goes to the nearest component, here or on a parent, that has such an action. One with no
// argument gets the event's own. The wired calls run before the listeners, and RemoveAll leaves them.
template <class... Args>
class DesignerEvent : private Event<Args...> {
  using Listeners = Event<Args...>;

 public:
  DesignerEvent() = default;
  // A clone keeps the wiring, but not the listeners.
  DesignerEvent(const DesignerEvent& other) : Listeners(), wired(other.wired) {}
  DesignerEvent& operator=(const DesignerEvent& other) {
    wired = other.wired;
    return *this;
  }

  using Listeners::Add;
  using Listeners::Remove;
  using Listeners::RemoveAll;
  bool HasListeners() const { return !wired.empty() || Listeners::HasListeners(); }

  void Raise(Args... args) const {
    for (const ActionCall& call : wired) {
      if constexpr (sizeof...(Args) == 1) {
        call.Run(ShowField(args...));
      } else {
        call.Run();
      }
    }
    Listeners::Raise(args...);
  }

  void Read(const Node& node, const FieldContext& context) {
    wired.clear();
    for (const Node& call : node.IsScalar() ? std::vector{node} : node.Items()) {
      wired.push_back(context.FindAction(call));
    }
  }
  Node Show() const {
    Node names = Node::List();
    for (const ActionCall& call : wired) names.Add(std::string(call.action.name));
    return names;
  }
  void Remap(const CloneMap& copies) {
    for (ActionCall& call : wired) RemapField(call.target, copies);
  }

 private:
  std::vector<ActionCall> wired;
};
