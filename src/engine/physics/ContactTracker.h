#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

enum class ContactPhase { Enter, Stay, Exit };

template <class T>
T ForPhase(ContactPhase phase, T enter, T stay, T exit) {
  return phase == ContactPhase::Enter ? enter : phase == ContactPhase::Stay ? stay : exit;
}

// An earlier notice of the same step may have switched either collider off, or destroyed it: a coin that two
// collectors reach at once goes to one of them.
inline bool CanBeTold(ContactPhase phase, Ref<Component> own, Ref<Component> other) {
  if (!own || !other || !own->Object().IsActiveInHierarchy()) return false;
  return phase == ContactPhase::Exit || (own->IsActiveAndEnabled() && other->IsActiveAndEnabled());
}

// Turns the pairs that touch in each step into enters, stays and exits, in an order that is the same in every run.
template <class Contact>
class ContactTracker {
 public:
  struct Change {
    ContactPhase phase;
    Contact contact;  // For an exit, as it was last seen.
  };

  // A pair that turns from solid to trigger, or back, leaves as the one and enters as the other.
  void Add(uint64_t firstId, uint64_t secondId, bool trigger, Contact contact) {
    current.try_emplace({firstId, secondId, trigger}, std::move(contact));
  }

  // Ends the step. Exits come first.
  std::vector<Change> TakeChanges() {
    std::vector<Change> changes;
    for (const auto& [key, contact] : previous) {
      if (!current.contains(key)) changes.push_back({ContactPhase::Exit, contact});
    }
    for (const auto& [key, contact] : current) {
      changes.push_back({previous.contains(key) ? ContactPhase::Stay : ContactPhase::Enter, contact});
    }
    previous = std::exchange(current, {});
    return changes;
  }

 private:
  using Pairs = std::map<std::tuple<uint64_t, uint64_t, bool>, Contact>;

  Pairs previous;
  Pairs current;
};
