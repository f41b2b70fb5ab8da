#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quobblix::IABrowser {

// A page of the game's own, as the in-game browser draws it: headings, paragraphs and list items, with bold spans
// marked <b> for the text renderer. Other tags give only their text; scripts and styles give nothing, and nothing is
// ever fetched.
struct HtmlBlock {
  enum class Kind { Title, Heading, Paragraph, ListItem };
  Kind kind = Kind::Paragraph;
  std::string text;

  bool operator==(const HtmlBlock&) const = default;
};

std::vector<HtmlBlock> ReadHtml(std::string_view html);

}  // namespace Quobblix::IABrowser
