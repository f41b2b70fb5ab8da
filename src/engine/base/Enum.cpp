/*
 * Parses the text of an enum's member list into names and values, then answers look-ups by
 * scanning them in declared order. Where two members share a value, the first declared gives the
 * name. The names are views into the source, which must outlive the table.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/base/Strings.h"

EnumTable::EnumTable(std::string_view source) {
  int next = 0;
  for (const std::string_view entry : Strings::Split(source, ',')) {
    const size_t equals = entry.find('=');
    // Base 0 lets stoi read 0x10 as 16. "A, B = 5, C" yields 0, 5 and 6.
    if (equals != std::string_view::npos) next = std::stoi(std::string(entry.substr(equals + 1)), nullptr, 0);
    const std::string_view name = Strings::Trim(entry.substr(0, equals));
    // A trailing comma leaves an empty last piece, which takes no value.
    if (!name.empty()) members.push_back({name, next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  const auto found = std::ranges::find(members, value, &Member::value);
  return found != members.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found != members.end() ? std::optional(found->value) : std::nullopt;
}

bool EnumTable::Has(int value) const { return std::ranges::find(members, value, &Member::value) != members.end(); }
