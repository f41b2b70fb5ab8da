#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quobblix {

// Texts by key, walked in the order in which the keys came. A house holds thousands, so a key is found in constant
// time; removing one takes time in proportion to those after it.
class SavedPairs {
 public:
  using value_type = std::pair<std::string, std::string>;

  SavedPairs() = default;
  SavedPairs(std::initializer_list<value_type> pairs) {
    for (const auto& [key, value] : pairs) (*this)[key] = value;
  }

  // Null when absent.
  const std::string* Find(const std::string& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
  std::string* Find(const std::string& key) { return const_cast<std::string*>(std::as_const(*this).Find(key)); }
  std::string GetOr(const std::string& key, std::string fallback = {}) const {
    const std::string* value = Find(key);
    return value ? *value : fallback;
  }
  bool contains(const std::string& key) const { return positions.contains(key); }

  std::string& operator[](const std::string& key) {
    const auto [found, isNew] = positions.try_emplace(key, entries.size());
    if (isNew) entries.emplace_back(key, std::string());
    return entries[found->second].second;
  }
  bool erase(const std::string& key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return false;
    const size_t position = found->second;
    positions.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    for (size_t later = position; later < entries.size(); ++later) positions[entries[later].first] = later;
    return true;
  }

  // The values may change in a walk, the keys not.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  friend bool operator==(const SavedPairs& a, const SavedPairs& b) { return a.entries == b.entries; }

 private:
  std::vector<value_type> entries;
  std::unordered_map<std::string, size_t> positions;
};

}  // namespace Quobblix
