#pragma once

#include <optional>
#include <string>

namespace Quobblix::Utils {

// One native event: what it is and what it carries.
struct QuobToolsEventData {
  std::string key;
  std::string value;

  std::string ToJson() const;
};

// The answer to one asynchronous store operation, with the key as the game sent it.
struct QuobToolsAsyncData {
  static constexpr const char* EVENT_GET = "get";
  static constexpr const char* EVENT_SET = "set";
  static constexpr const char* EVENT_REMOVE = "remove";

  std::string operation;
  std::string key;
  std::string value;

  std::string ToJson() const;
};

// None for text that is not such JSON or lacks the key; absent texts read as empty.
std::optional<QuobToolsEventData> ParseEventJson(const std::string& text);
std::optional<QuobToolsAsyncData> ParseAsyncJson(const std::string& text);

}  // namespace Quobblix::Utils
