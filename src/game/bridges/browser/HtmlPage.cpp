/*
 * Reads html in one pass into a flat list of text blocks. Reader looks at the character at `at`:
 * "<" goes to Tag, "&" to Ampersand and the rest to Character, and each moves `at` past what it
 * used. Text gathers in `current` until a block tag or the end of the input calls EndBlock, which
 * stores it under the present kind. Nesting is not kept.
 */
#include "game/bridges/browser/HtmlPage.h"

#include <algorithm>
#include <cctype>

namespace Quobblix::IABrowser {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The characters that stand for themselves in text: the text renderer reads "<" as the start of a tag.
std::string Entity(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> named[] = {
      {"amp", "&"}, {"lt", "\u2039"},   {"gt", "\u203A"},    {"quot", "\""},      {"apos", "'"},       {"nbsp", " "},
      {"#39", "'"}, {"copy", "\u00A9"}, {"mdash", "\u2014"}, {"ndash", "\u2013"}, {"hellip", "\u2026"}};
  for (const auto& [key, text] : named) {
    if (name == key) return std::string(text);
  }
  return "";
}

// Good for one Read. It holds only a view of the html, which must outlive it; the blocks own their
// text.
class Reader {
 public:
  explicit Reader(std::string_view html) : html(html) {}

  std::vector<HtmlBlock> Read() {
    while (at < html.size()) {
      if (html[at] == '<') {
        Tag();
      } else if (html[at] == '&') {
        Ampersand();
      } else {
        Character(html[at++]);
      }
    }
    EndBlock();
    return blocks;
  }

 private:
  void Tag() {
    if (html.substr(at, 4) == "<!--") {
      const size_t end = html.find("-->", at + 4);
      // A comment that is never closed takes the rest of the page with it, as does a tag without
      // ">" below.
      at = end == std::string_view::npos ? html.size() : end + 3;
      return;
    }
    const size_t end = html.find('>', at);
    if (end == std::string_view::npos) {
      at = html.size();
      return;
    }
    std::string_view inside = html.substr(at + 1, end - at - 1);
    at = end + 1;
    const bool closing = inside.starts_with('/');
    if (closing) inside.remove_prefix(1);
    // The name ends at a space or slash, so "<br/>" gives "br" and "<p class=x>" gives "p";
    // attributes are ignored.
    const size_t nameEnd = inside.find_first_of(" \t\r\n/");
    const std::string name = Lower(inside.substr(0, nameEnd));

    if (!closing && (name == "script" || name == "style" || name == "head" || name == "title")) {
      // Skipped whole, up to its closing tag.
      const std::string close = "</" + name;
      // Tags inside are not read, so a "<" in a script cannot start one. Without a closing tag the
      // search ends at the end of the page.
      size_t found = at;
      while (found < html.size() && Lower(html.substr(found, close.size())) != close) ++found;
      const size_t after = html.find('>', found);
      at = after == std::string_view::npos ? html.size() : after + 1;
      return;
    }
    if (name == "h1") return Start(closing, HtmlBlock::Kind::Title);
    if (name == "h2" || name == "h3" || name == "h4") return Start(closing, HtmlBlock::Kind::Heading);
    if (name == "p" || name == "div" || name == "section" || name == "ul" || name == "ol" || name == "body")
      return Start(closing, HtmlBlock::Kind::Paragraph);
    if (name == "li") return Start(closing, HtmlBlock::Kind::ListItem);
    if (name == "br") return Append("\n");
    if (name == "b" || name == "strong") {
      // Skips an opening tag inside bold text and a closing one outside it, so the marks in
      // `current` stay paired.
      if (closing != bold) return;
      bold = !closing;
      Append(closing ? "</b>" : "<b>");
    }
  }

  void Ampersand() {
    const size_t end = html.find(';', at);
    // Looks for a name of at most seven letters, so that a lone "&" does not pair with a distant
    // semicolon. An unknown name stays as written: "&euro;" comes out as "&euro;".
    if (end != std::string_view::npos && end - at <= 8) {
      const std::string text = Entity(Lower(html.substr(at + 1, end - at - 1)));
      if (!text.empty()) {
        Append(text);
        at = end + 1;
        return;
      }
    }
    Character(html[at++]);
  }

  void Character(char c) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // White space is only remembered here, and written as one space when the next character
      // comes. Runs thus shrink to one, and none is left at the start of a block or after a line
      // break.
      space = true;
      return;
    }
    if (space && !current.empty() && !current.ends_with('\n')) current += ' ';
    space = false;
    // A "<" would open a tag for the text renderer.
    current += c == '<' ? std::string("\u2039") : std::string(1, c);
  }

  void Append(const std::string& text) {
    if (space && !current.empty() && text != "\n" && text != "</b>") current += ' ';
    space = false;
    current += text;
  }

  void Start(bool closing, HtmlBlock::Kind next) {
    EndBlock();
    // Text after a closing tag is a plain paragraph: "<h1>A</h1>B" gives a Title "A" and a
    // Paragraph "B".
    kind = closing ? HtmlBlock::Kind::Paragraph : next;
  }

  void EndBlock() {
    // Bold ends with its block, so the marks are paired within each one; a later "</b>" then finds
    // `bold` false and is ignored.
    if (bold) current += "</b>";
    bold = false;
    while (!current.empty() && (current.back() == ' ' || current.back() == '\n')) current.pop_back();
    // Empty blocks are dropped, which lets Start call this for every block tag, even with no text
    // between two of them.
    if (!current.empty() && current != "<b></b>") blocks.push_back({kind, current});
    current.clear();
    space = false;
  }

  std::string_view html;
  size_t at = 0;
  std::vector<HtmlBlock> blocks;
  HtmlBlock::Kind kind = HtmlBlock::Kind::Paragraph;
  std::string current;
  bool space = false;
  bool bold = false;
};

}  // namespace

std::vector<HtmlBlock> ReadHtml(std::string_view html) { return Reader(html).Read(); }

}  // namespace Quobblix::IABrowser
