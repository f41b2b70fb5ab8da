#pragma once

#include <map>
#include <set>

#include "game/rooms/items/ToyData.h"

class UnlockableItem;

// One room's toys of one kind of record, in the order of their types: all that it could hold, and those that it does.
template <class Data>
struct ToyFamily {
  using Type = typename Data::Type;

  std::map<Type, Asset<Data>> records;
  std::map<Type, Ref<UnlockableItem>> items;
  std::set<Type> pendingCustomSkins;

  // From wherever they lie in the content.
  void CollectRecords(RoomID room) {
    records.clear();
    for (const Asset<Data>& record : Resources::LoadAll<Data>("")) {
      if (record->Room() != room) continue;
      const auto [first, isNew] = records.emplace(record->ToyType(), record);
      if (!isNew) throw BadContent(record->Describe() + " is the same toy as " + first->second->Describe());
    }
  }

  bool IsLoaded(Type type) const { return items.contains(type); }
  // These three are empty when there is none.
  Ref<UnlockableItem> Item(Type type) const { return IsLoaded(type) ? items.at(type) : nullptr; }
  Asset<Data> Record(Type type) const { return records.contains(type) ? records.at(type) : nullptr; }
  Asset<Data> UnloadedRecord(Type type) const { return IsLoaded(type) ? nullptr : Record(type); }

  std::vector<Ref<UnlockableItem>> Items() const {
    std::vector<Ref<UnlockableItem>> loaded;
    for (const auto& [type, item] : items) loaded.push_back(item);
    return loaded;
  }
};
