#pragma once

#include <optional>
#include <string_view>

struct WindowSize {
  static constexpr int SMALLEST_SIDE = 64;
  static constexpr int LARGEST_SIDE = 8192;

  int width = 1280;
  int height = 720;

  // Reads "1280x720". Gives nothing for any other shape, or for a side out of range.
  static std::optional<WindowSize> Parse(std::string_view text);

  bool operator==(const WindowSize&) const = default;
};
