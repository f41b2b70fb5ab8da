/*
 * Turns colours to and from hex text at eight bits a channel, so a colour that goes out and comes
 * back lands on the nearest 1/255 step.
 */
#include "engine/base/maths/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/maths/Math.h"

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "12345G" ends early and gives
  // nothing.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 6 ? FromHex(bits) : FromHex(bits >> 8, float(bits & 255) / 255);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
