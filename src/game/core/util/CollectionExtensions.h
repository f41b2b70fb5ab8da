#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/base/maths/Random.h"

// A pick from nothing gives the type's default value.
namespace CollectionExtensions {

template <class List>
typename List::value_type GetRandomItemFromList(const List& list) {
  return list.empty() ? typename List::value_type{} : Random::Pick(list);
}

// Equal items count as one.
template <class List>
auto GetRandomItemFromList(const List& list, const std::vector<typename List::value_type>& excluded) {
  std::vector<typename List::value_type> candidates;
  for (const auto& item : list) {
    if (!std::ranges::count(excluded, item) && !std::ranges::count(candidates, item)) candidates.push_back(item);
  }
  return GetRandomItemFromList(candidates);
}

template <class List>
auto GetRandomItemFromList(const List& list, const typename List::value_type& excluded) {
  return GetRandomItemFromList(list, std::vector<typename List::value_type>(1, excluded));
}

template <class List>
auto GetRandomItemFromArray(const List& list) {
  return GetRandomItemFromList(list);
}

// An item that is there twice is twice as likely.
template <class List>
auto GetRandomItemFromArray(const List& list, const typename List::value_type& excluded) {
  std::vector<typename List::value_type> candidates(list.begin(), list.end());
  std::erase(candidates, excluded);
  return GetRandomItemFromList(candidates);
}

using Random::Shuffle;

template <class List>
List GetShuffledCopy(List list) {
  Shuffle(list);
  return list;
}

// `items`, followed by the list under each of the keys that has one.
template <class T, class Map>
std::vector<T> AppendItemsFromDictionary(std::vector<T> items, const Map& lists,
                                         const std::vector<typename Map::key_type>& keys) {
  for (const auto& key : keys) {
    if (lists.contains(key)) items.insert(items.end(), lists.at(key).begin(), lists.at(key).end());
  }
  return items;
}

}  // namespace CollectionExtensions
