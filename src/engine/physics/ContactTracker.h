#pragma once

#include <algorithm>
#include <cstdint>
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

  // A pair that turns from solid to trigger, or back, leaves as the one and enters as the other. A pair added twice in
  // a step keeps what it was first given.
  void Add(uint64_t firstId, uint64_t secondId, bool trigger, Contact contact) {
    order.push_back({{firstId, secondId, trigger}, static_cast<uint32_t>(added.size())});
    added.push_back(std::move(contact));
  }

  // Ends the step. Exits come first, and each kind in the order of the pairs' ids.
  std::vector<Change> TakeChanges() {
    // Only the keys are sorted; the order of adding breaks ties, so that the first of a pair stays first.
    std::ranges::sort(order);
    Pairs current;
    current.keys.reserve(order.size());
    current.contacts.reserve(order.size());
    for (const auto& [key, place] : order) {
      if (!current.keys.empty() && current.keys.back() == key) continue;
      current.keys.push_back(key);
      current.contacts.push_back(std::move(added[place]));
    }
    order.clear();
    added.clear();

    std::vector<Change> changes;
    changes.reserve(current.keys.size() + previous.keys.size());
    size_t now = 0;
    for (size_t before = 0; before < previous.keys.size(); ++before) {
      while (now < current.keys.size() && current.keys[now] < previous.keys[before]) ++now;
      if (now == current.keys.size() || current.keys[now] != previous.keys[before]) {
        changes.push_back({ContactPhase::Exit, previous.contacts[before]});
      }
    }
    size_t before = 0;
    for (size_t i = 0; i < current.keys.size(); ++i) {
      while (before < previous.keys.size() && previous.keys[before] < current.keys[i]) ++before;
      const bool stays = before < previous.keys.size() && previous.keys[before] == current.keys[i];
      changes.push_back({stays ? ContactPhase::Stay : ContactPhase::Enter, current.contacts[i]});
    }
    previous = std::move(current);
    return changes;
  }

 private:
  using Key = std::tuple<uint64_t, uint64_t, bool>;
  // The keys apart, so that matching a step's pairs against the last step's reads only the keys, and a contact only
  // when it is told.
  struct Pairs {
    std::vector<Key> keys;
    std::vector<Contact> contacts;
  };

  Pairs previous;
  std::vector<std::pair<Key, uint32_t>> order;  // Of this step's pairs, with their places in `added`.
  std::vector<Contact> added;
};
