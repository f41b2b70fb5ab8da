/*
 * Takes link text apart and reads values out of it by plain scanning, with no state kept between
 * calls. Parse comes first and gives the Uri that Route and ParseQueryString work on. Values leave
 * ParseQueryString still escaped, so an escaped "&" cannot split one; Unescape is for a single
 * value afterwards. Bad text comes back as an empty optional, not as an exception.
 */
#include "game/bridges/deeplinking/Uri.h"

#include <algorithm>

namespace Quobblix::DeepLinking {
namespace {

bool IsSchemeCharacter(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// Letters, digits and "_"; bytes of characters past ASCII count as letters.
bool IsWord(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return lower;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
  // Without the cast, bytes past ASCII would be negative where char is signed, and would count as
  // blanks.
  if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; })) {
    return std::nullopt;
  }
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  for (size_t i = 0; i < colon; ++i) {
    if (!IsSchemeCharacter(text[i], i == 0)) return std::nullopt;
  }
  std::string_view rest = text.substr(colon + 1);
  if (!rest.starts_with("//")) return std::nullopt;
  rest.remove_prefix(2);

  Uri uri;
  uri.scheme = Lower(text.substr(0, colon));
  // The fragment goes before "?" is looked for, so a "?" inside it starts no query.
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  if (const size_t question = rest.find('?'); question != std::string_view::npos) {
    uri.query = rest.substr(question + 1);
    rest = rest.substr(0, question);
  }
  // Sought once the query is cut off: "host?next=/a" gives the authority "host" and the path "/".
  const size_t slash = rest.find('/');
  const std::string_view authority = rest.substr(0, slash);
  uri.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (authority.empty()) return std::nullopt;
  // The host in lower case; what may stand before it (user) and after it (port) as it was.
  const size_t at = authority.rfind('@');
  const size_t hostStart = at == std::string_view::npos ? 0 : at + 1;
  const size_t portColon = authority.find(':', hostStart);
  const size_t hostEnd = portColon == std::string_view::npos ? authority.size() : portColon;
  uri.authority = std::string(authority.substr(0, hostStart)) +
                  Lower(authority.substr(hostStart, hostEnd - hostStart)) + std::string(authority.substr(hostEnd));
  return uri;
}

std::string Uri::Route() const {
  const size_t first = path.find_first_not_of('/');
  // A path of slashes alone must end here, as substr would throw on npos.
  if (first == std::string::npos) return "";
  return path.substr(first, path.find_last_not_of('/') - first + 1);
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i];
      continue;
    }
    // An escape cut short by the end of the text reads as -1 and fails like a wrong digit. "%41"
    // gives 4 * 16 + 1 = 65, "A".
    const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    plain += static_cast<char>(high * 16 + low);
    // Passes both digits, so decoded text is not read again: "%2541" gives "%41".
    i += 2;
  }
  return plain;
}

}  // namespace Quobblix::DeepLinking

namespace Quobblix::DeepLinking::UriExtensions {

// The rule "[?&](\w[\w.]*)=([^?&]+)", matched again and again from the left, scanned by hand so that a long value
// takes no more stack than a short one.
std::optional<std::map<std::string, std::string, std::less<>>> ParseQueryString(const Uri& uri) {
  const std::string text = uri.path + (uri.query.empty() ? "" : "?" + uri.query);
  std::map<std::string, std::string, std::less<>> values;
  size_t at = 0;
  while (at < text.size()) {
    if ((text[at] != '?' && text[at] != '&') || at + 1 >= text.size() || !IsWord(text[at + 1])) {
      ++at;
      continue;
    }
    size_t keyEnd = at + 2;
    while (keyEnd < text.size() && (IsWord(text[keyEnd]) || text[keyEnd] == '.')) ++keyEnd;
    size_t valueEnd = keyEnd + 1;
    while (valueEnd < text.size() && text[valueEnd] != '?' && text[valueEnd] != '&') ++valueEnd;
    // Steps one character on, not past the key, as the next separator may follow directly: in
    // "?a&b=1" the scan fails at "?" and still finds b.
    if (keyEnd >= text.size() || text[keyEnd] != '=' || valueEnd == keyEnd + 1) {
      ++at;
      continue;
    }
    const std::string key = text.substr(at + 1, keyEnd - at - 1);
    if (!values.emplace(key, text.substr(keyEnd + 1, valueEnd - keyEnd - 1)).second) return std::nullopt;
    // Stops on the separator, which opens the next pair. In "?a=1&b=2" the first pair has keyEnd 2
    // and valueEnd 4, where the "&" stands.
    at = valueEnd;
  }
  return values;
}

}  // namespace Quobblix::DeepLinking::UriExtensions
