#pragma once

#include <any>
#include <charconv>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Enum.h"
#include "game/bridges/deeplinking/Uri.h"

namespace Quobblix::DeepLinking {

// Why a link's value does not fit its parameter.
struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// How a parameter's type is named in the log.
template <typename T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, std::string>) {
    return "String";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "Boolean";
  } else if constexpr (std::is_same_v<T, int>) {
    return "Int32";
  } else if constexpr (std::is_same_v<T, long long>) {
    return "Int64";
  } else if constexpr (std::is_same_v<T, float>) {
    return "Single";
  } else if constexpr (std::is_same_v<T, double>) {
    return "Double";
  } else if constexpr (IsVector<T>::value) {
    return TypeName<typename T::value_type>() + "[]";
  } else {
    return "Enum";
  }
}

// A plain value of a type other than an array: numbers, true or false, text as it is, an enumeration's member by
// name or by a number that names one.
template <typename T>
T ConvertPlain(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw ConversionError("String '" + text + "' was not recognized as a valid Boolean.");
  } else if constexpr (NamedEnum<T>) {
    if (const std::optional<T> member = ParseEnum<T>(text)) return *member;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && EnumTable::Of<T>().Has(number)) {
      return static_cast<T>(number);
    }
    throw ConversionError("Requested value '" + text + "' was not found.");
  } else {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) throw ConversionError("Value was either too large or too small.");
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
      throw ConversionError("Input string was not in a correct format.");
    }
    return number;
  }
}

// The pieces of an array, each converted in turn.
template <typename T>
std::vector<T> ConvertParameters(const std::vector<std::string>& pieces) {
  std::vector<T> values;
  for (const std::string& piece : pieces) values.push_back(ConvertPlain<T>(piece));
  return values;
}

// A link's value, percent escapes decoded, as a parameter of type T; an array's pieces are split at ";".
template <typename T>
T ConvertParameter(const std::string& raw) {
  const std::optional<std::string> text = Unescape(raw);
  if (!text) throw ConversionError("Invalid URI: There is an invalid sequence in the string.");
  if constexpr (IsVector<T>::value) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
      const size_t end = text->find(';', start);
      pieces.push_back(text->substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return ConvertParameters<typename T::value_type>(pieces);
  } else {
    return ConvertPlain<T>(*text);
  }
}

}  // namespace Quobblix::DeepLinking
