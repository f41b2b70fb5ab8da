/*
 * Holds its pairs in one vector, and every look-up by key ends in Locate. The const look-ups carry
 * the logic, and the mutable Find and at cast the constness off their results.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that is walked in the order of insertion. Look-ups are linear, and adding or removing an entry
// invalidates references into it.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // Stores the entries unchecked, so their keys should differ: with {a, 1} and {a, 2}, Find(a)
  // gives 1 while size() is 2.
  OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

  // Null when absent.
  const Value* Find(const Key& key) const {
    const auto found = Locate(key);
    return found != entries.end() ? &found->second : nullptr;
  }
  // The cast is sound because this overload is chosen only on a map that is not const.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  // Returns a copy, so the result does not depend on later changes to the map.
  Value GetOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  bool contains(const Key& key) const { return Locate(key) != entries.end(); }
  const Value& at(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the map has no such key");
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  // A missing key is appended with a value-initialised Value, so even a read through this can grow
  // the map. Use Find or GetOr to look without adding.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries.emplace_back(key, Value{}).second;
  }
  bool erase(const Key& key) {
    const auto found = Locate(key);
    if (found == entries.end()) return false;
    // Later entries move up by one, which keeps the order of the rest.
    entries.erase(found);
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const value_type& entry : entries) keys.push_back(entry.first);
    return keys;
  }

  void clear() { entries.clear(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  // Order counts: the same pairs inserted in another order compare unequal.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

 private:
  auto Locate(const Key& key) const {
    // Needs only == on the key, neither a hash nor an ordering.
    return std::find_if(entries.begin(), entries.end(), [&](const value_type& entry) { return entry.first == key; });
  }

  std::vector<value_type> entries;
};
