/*
 * Writes a colour as text with three decimals and reads it back, with magenta standing for text it
 * cannot read.
 */
#include "game/core/util/StringExtensions.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

std::string StringExtensions::FromColor(Color color) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

Color StringExtensions::ToColor(std::string_view text) {
  constexpr std::string_view OPENING = "RGBA(";
  constexpr Color MAGENTA{1, 0, 1, 1};
  // The bare opening is refused because the length computed below would wrap under zero.
  if (!text.starts_with(OPENING) || text == OPENING) return MAGENTA;

  const std::string numbers =
      Strings::ReplaceAll(text.substr(OPENING.size(), text.size() - OPENING.size() - 1), ",", " ");
  std::vector<float> channels;
  for (const std::string_view piece : Strings::Split(numbers, ' ')) {
    if (piece.empty()) continue;
    const auto channel = Strings::ParseNumber(piece);
    if (!channel) return MAGENTA;
    channels.push_back(static_cast<float>(*channel));
  }
  // Missing channels become 0 and extra ones are dropped: "RGBA(1, 0.5)" gives 1, 0.5, 0, 0.
  channels.resize(4);
  return {channels[0], channels[1], channels[2], channels[3]};
}
