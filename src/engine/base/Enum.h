#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// An enum class that knows its members' names. A member's value, where given, is a plain integer.
#define NAMED_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr const char* EnumSource(Name) { return #__VA_ARGS__; }

// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };   \
  friend constexpr const char* EnumSource(Name) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumSource(value); };

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view source);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumSource(E{}));
    return table;
  }

  const std::vector<Member>& Members() const { return members; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  bool Has(int value) const;

 private:
  std::vector<Member> members;
};

// The member's name, or the number for a value that no member has.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumMember(E value) {
  return EnumTable::Of<E>().Has(static_cast<int>(value));
}

// In declared order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}
