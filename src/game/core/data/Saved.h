#pragma once

#include "game/core/data/SavedDataHelper.h"

// A data manager's field: read from the saved data when it is made, and written through at every change.
// Numbers, enumerations, flags and text are stored plainly; anything else as JSON.
//
//   Saved<int> coins{SavedDataKeys::Coins};
template <class T>
class Saved {
 public:
  explicit Saved(SavedKey savedKey) : key(std::move(savedKey)), value(Read()) {}

  const T& Get() const { return value; }
  const T* operator->() const { return &value; }

  void Set(T newValue) {
    value = std::move(newValue);
    Write();
  }
  // Lets `change` alter the value in place.
  template <class Change>
  void Edit(Change change) {
    change(value);
    Write();
  }

 private:
  static constexpr bool IS_INTEGER = std::is_same_v<T, int> || std::is_enum_v<T>;

  T Read() const {
    if constexpr (std::is_same_v<T, bool>) {
      return SavedDataHelper::GetBool(key);
    } else if constexpr (IS_INTEGER) {
      return static_cast<T>(SavedData::GetInt(key.text));
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(SavedData::GetDouble(key.text));
    } else if constexpr (std::is_same_v<T, std::string>) {
      return SavedData::GetString(key.text);
    } else {
      return SavedDataHelper::GetFromJson<T>(key);
    }
  }

  void Write() const {
    if constexpr (std::is_same_v<T, bool> || IS_INTEGER) {
      SavedData::SetInt(key.text, static_cast<int>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      SavedData::SetDouble(key.text, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      SavedData::SetString(key.text, value);
    } else {
      SavedDataHelper::SetAsJson(key, value);
    }
  }

  SavedKey key;
  T value;
};
