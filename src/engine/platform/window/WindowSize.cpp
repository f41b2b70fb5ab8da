/*
 * Reads a window size such as "1280x720", splitting at the first "x" and holding each side to the
 * allowed range.
 */
#include "engine/platform/window/WindowSize.h"

#include <charconv>

namespace {

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, side);
  // The number must fill the whole text: in "1280x720x2" the height "720x2" stops at the second
  // "x" and is refused, as are an empty side and one too large for an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  if (side < WindowSize::SMALLEST_SIDE || side > WindowSize::LARGEST_SIDE) return std::nullopt;
  return side;
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}
