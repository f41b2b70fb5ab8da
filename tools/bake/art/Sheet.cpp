/*
 * Reads SVG files and merges each with its includes into one Sheet of variables, defaults, classes
 * and shapes. Open starts with the palette, and Merge works through a file's includes before the
 * file itself, so that later entries override earlier ones. Parsed files and finished sheets are
 * both cached. A Sheet points into the parsed elements, so it is of use only while its library
 * lives; the maps never move their entries, so those pointers and the references from Open stay
 * good as more files are read.
 */
#include "bake/art/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/base/documents/Node.h"

namespace Art {

namespace fs = std::filesystem;

namespace {

constexpr const char* PALETTE = "art/_palette.svg";

// An href with a '#' names something within a file, so it is not merged as a whole.
bool IsWholeInclude(const XmlElement& element) {
  return element.name == "include" && element.Get("href").find('#') == std::string::npos;
}

// "--fur: rose" sets the variable "fur", while "fill: red" becomes a default attribute.
void Declare(const Declarations& declarations, Sheet& sheet) {
  for (const auto& [name, value] : declarations) {
    if (name.starts_with("--")) {
      sheet.variables.Set(name.substr(2), value);
    } else {
      sheet.defaults.Set(name, value);
    }
  }
}

// Comments go first because a brace or semicolon inside one would upset the splitting into rules.
std::string TextWithoutComments(const XmlElement& style) {
  std::string text;
  for (const XmlElement& run : style.children) text += run.text;
  for (size_t start; (start = text.find("/*")) != std::string::npos;) {
    const size_t end = text.find("*/", start);
    if (end == std::string::npos) style.Fail("a comment in this <style> is not closed");
    text.erase(start, end + 2 - start);
  }
  return text;
}

void ReadStyle(const XmlElement& style, Sheet& sheet) {
  std::istringstream rules(TextWithoutComments(style));
  for (std::string selector, body; std::getline(rules >> std::ws, selector, '{');) {
    std::getline(rules, body, '}');
    selector.erase(selector.find_last_not_of(" \t\r\n") + 1);
    if (selector == ":root") {
      Declare(ParseDeclarations(body, style), sheet);
    } else if (selector.starts_with('.') && selector.find_first_of(" ,>.", 1) == std::string::npos) {
      // A later rule for the same class replaces the whole earlier one: after ".a{fill:red}
      // .a{stroke:blue}" only the stroke is left.
      sheet.classes[selector.substr(1)] = ParseDeclarations(body, style);
    } else {
      style.Fail(fmt::format("the selector '{}' is neither one class nor :root", selector));
    }
  }
}

void Index(const XmlElement& element, Sheet& sheet, std::set<std::string>& idsOfFile) {
  if (element.name == "style") return ReadStyle(element, sheet);
  if (const std::string* id = element.Find("id")) {
    // An id may occur once in a file, but another file may define it again; that definition joins
    // the end of the list.
    if (!idsOfFile.insert(*id).second) element.Fail(fmt::format("the id '{}' is used twice", *id));
    sheet.shapes[*id].push_back(&element);
  }
  for (const XmlElement& child : element.children) Index(child, sheet, idsOfFile);
}

}  // namespace

bool Sheet::IsPicture(const std::string& name) const { return std::ranges::count(pictures, name) > 0; }

const Sheet& SheetLibrary::Open(const fs::path& file) {
  const fs::path path = file.lexically_normal();
  if (!sheets.contains(path)) {
    Sheet sheet;
    // Starts empty for each sheet, as every sheet needs its own full merge even of files that are
    // already parsed.
    std::set<fs::path> merged;
    Merge(PALETTE, sheet, merged);
    Merge(path, sheet, merged);
    sheets.emplace(path, std::move(sheet));
  }
  return sheets.at(path);
}

const Sheet& SheetLibrary::Open(const std::string& href, const XmlElement& from) { return Open(Locate(href, from)); }

const XmlElement& SheetLibrary::Parse(const fs::path& file) {
  // The path is the key as it stands, so callers pass it normalized, or one file would be parsed
  // twice.
  if (!files.contains(file)) files.emplace(file, XmlElement::Parse(read(file), file));
  return files.at(file);
}

fs::path SheetLibrary::Locate(const std::string& href, const XmlElement& from) {
  // From "art/ui/a.svg", the href "b.svg" is tried as "art/ui/b.svg" and then as "b.svg".
  for (const fs::path& place : {fs::path(from.file).parent_path() / href, fs::path(href)}) {
    try {
      return Parse(place.lexically_normal()).file;
    } catch (const BadContent& bad) {
      if (bad.HasPlace()) throw;  // The file is there, but broken.
    }
  }
  from.Fail(fmt::format("there is no file '{}'", href));
}

void SheetLibrary::Merge(const fs::path& file, Sheet& sheet, std::set<fs::path>& merged) {
  // Stops files that include one another from recursing for ever, and merges a file only at its
  // first mention.
  if (!merged.insert(file).second) return;
  const XmlElement& root = Parse(file);
  if (root.name != "svg") root.Fail("the root element must be <svg>");
  for (const XmlElement& child : root.children) {
    if (IsWholeInclude(child)) Merge(Locate(child.Get("href"), child), sheet, merged);
  }

  Declare(root.attributes, sheet);
  // The line above stored the root's style attribute as a default like the others. It is taken out
  // again and split, so that its properties win over plain attributes of the same name.
  Declare(ParseDeclarations(sheet.defaults.Take("style"), root), sheet);
  std::set<std::string> ids;
  for (const XmlElement& child : root.children) {
    Index(child, sheet, ids);
    const std::string id = child.Get("id");
    // A picture that is defined again keeps its place in the order; only its list of shapes grows.
    if (child.name == "g" && !id.empty() && !sheet.IsPicture(id)) sheet.pictures.push_back(id);
  }
}

}  // namespace Art
