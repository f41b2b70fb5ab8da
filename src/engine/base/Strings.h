#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The views that these return point into their argument.
namespace Strings {

std::string_view Trim(std::string_view text);
// Keeps empty pieces; empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

// The whole text must be the number, whatever the locale.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Strings
