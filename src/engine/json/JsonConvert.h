/*
 * Converts C++ values to Json and back, with the branch chosen at compile time from the type.
 * ToJson and ReadJson call themselves for the parts of a value, so nested types need nothing
 * extra. ReadJson fills a value that already exists, which is how defaults survive; FromJson gives
 * it a fresh one to fill. Structs hand their field names, as one text, and their fields to
 * FieldWriter or FieldReader through VisitFields, and pairs use the same two visitors.
 */
#pragma once

#include <optional>
#include <utility>

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"
#include "engine/reflect/Fields.h"

// Values as JSON and back:
//  - a struct with RECORD_FIELDS is an object with its fields' names, in their order;
//  - a vector is an array, an empty optional is null, a pair is {"Item1": first, "Item2": second};
//  - a map is an object; an enumeration is a number, but as a map's key it is the member's name.
// Reading ignores unknown members, and leaves the default where a member is missing or null. A value of the wrong
// kind throws JsonError.
template <class T>
Json ToJson(const T& value);
template <class T>
void ReadJson(const Json& json, T& value);

// T must be default constructible: T{} supplies what the JSON leaves out.
template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

// Covers both broken text and values of the wrong kind; exceptions other than JsonError still get
// through.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
  try {
    return FromJsonText<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

namespace JsonDetail {

// Whether T is an instance of a template: IS<std::vector<int>, std::vector> is true. It matches
// only templates whose parameters are all types.
template <class T, template <class...> class Family>
inline constexpr bool IS = false;
template <template <class...> class Family, class... Arguments>
inline constexpr bool IS<Family<Arguments...>, Family> = true;

// Known by its mapped_type alone, so std::map qualifies without being named.
template <class T>
concept Map = requires { typename T::mapped_type; };

// The fold over the comma runs from left to right, so each TakeFieldName() call takes the name
// that belongs to the field beside it.
struct FieldWriter {
  Json::Object members;
  template <class... Ts>
  void operator()([[maybe_unused]] std::string_view names, const Ts&... values) {
    (members.push_back({std::string(TakeFieldName(names)), ToJson(values)}), ...);
  }
};

// Holds only a reference, so the Json must outlive it. A member that is present but null still
// goes to ReadJson, since null empties an optional.
struct FieldReader {
  const Json& object;
  template <class... Ts>
  void operator()([[maybe_unused]] std::string_view names, Ts&... values) const {
    (Read(TakeFieldName(names), values), ...);
  }
  template <class T>
  void Read(std::string_view name, T& value) const {
    if (const Json* member = object.Find(name)) ReadJson(*member, value);
  }
};

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (NamedEnum<Key>) {
    return EnumName(key);
  } else {
    // An integer key 5 becomes "5". A key that turns into null, an array or an object throws.
    return ToJson(key).AsString();
  }
}

}  // namespace JsonDetail

template <class T>
Json ToJson(const T& value) {
  using namespace JsonDetail;
  // bool has to be caught here, as it is an integral type too and would otherwise be written as 0
  // or 1.
  if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, Json>) {
    return Json(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return Json(static_cast<int64_t>(value));
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return Json(std::string(value));
  } else if constexpr (IS<T, std::optional>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (IS<T, std::vector>) {
    Json::Array items;
    // The element type is spelled out for vector<bool>, whose proxy would be deduced as a type of
    // its own.
    for (const typename T::value_type& item : value) items.push_back(ToJson(item));
    return Json(std::move(items));
  } else {
    FieldWriter writer;
    if constexpr (Map<T>) {
      for (const auto& [key, item] : value) writer.members.push_back({KeyText(key), ToJson(item)});
    } else if constexpr (IS<T, std::pair>) {
      writer("Item1, Item2", value.first, value.second);
    } else {
      value.VisitFields(writer);
    }
    return Json(std::move(writer.members));
  }
}

template <class T>
void ReadJson(const Json& json, T& value) {
  using namespace JsonDetail;
  // Must come before the null test below: null empties an optional but leaves other values as they
  // were.
  if constexpr (IS<T, std::optional>) {
    value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
  } else if (json.IsNull()) {
    return;
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::is_integral_v<T>) {
    // Checked before the cast, so 300 read into a uint8_t throws instead of becoming 44.
    if (!std::in_range<T>(json.AsInteger())) throw JsonError(json.Dump() + " is out of range");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_enum_v<T>) {
    std::optional<T> named;
    // A string is tried as a member's name first. If it is none, it is read as a number, so "2"
    // gives the member with value 2 and other text throws.
    if constexpr (NamedEnum<T>) named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt;
    value = named ? *named : static_cast<T>(FromJson<int>(json));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else if constexpr (IS<T, std::vector>) {
    value.clear();
    for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item));
  } else if constexpr (Map<T>) {
    value.clear();
    for (const Json::Member& member : json.AsObject()) {
      // The name is wrapped as a Json string so that keys are read like values: "5" for an integer
      // key, a member's name for an enumeration. The subscript runs before ReadJson, so in a
      // std::map a null member still gets an entry, with the default value.
      ReadJson(member.value, value[FromJson<typename T::key_type>(Json(member.name))]);
    }
  } else if constexpr (IS<T, std::pair>) {
    FieldReader{json}("Item1, Item2", value.first, value.second);
  } else {
    value.VisitFields(FieldReader{json});
  }
}
