#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quobblix::DeepLinking {

// An absolute address read apart: scheme://authority/path?query#fragment. The scheme and the host come in lower case;
// the path and the query keep theirs and their escapes.
struct Uri {
  std::string scheme;
  std::string authority;
  std::string path;
  std::string query;

  // None for text that is no absolute address with an authority, or holds blanks or control characters.
  static std::optional<Uri> Parse(std::string_view text);
  // The path with its leading and trailing slashes taken off.
  std::string Route() const;
};

// Percent escapes decoded; "+" stays "+". None for a broken escape.
std::optional<std::string> Unescape(std::string_view text);

}  // namespace Quobblix::DeepLinking

namespace Quobblix::DeepLinking::UriExtensions {

// Each "key=value" after a "?" or an "&" of the path and query, the value still escaped. A key is a word character
// and then word characters or dots; a key with nothing after its "=" is left out. None when a key comes twice.
std::optional<std::map<std::string, std::string, std::less<>>> ParseQueryString(const Uri& uri);

}  // namespace Quobblix::DeepLinking::UriExtensions
