#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/art/Variables.h"
#include "bake/art/Xml.h"

namespace Art {

// One SVG file together with all that it includes. What the file itself says wins over what it includes.
struct Sheet {
  std::vector<std::string> pictures;  // names, in the order of their first definition
  // Everything with an id, pictures too. Of several definitions each replaces those before it.
  std::map<std::string, std::vector<const XmlElement*>> shapes;
  std::map<std::string, Declarations> classes;
  Variables variables;
  XmlElement defaults{.name = "svg"};  // the root's attributes, which every picture starts from

  bool IsPicture(const std::string& name) const;
};

// Reads sheets, each file once, and owns the elements that they point to.
class SheetLibrary {
 public:
  // Gives the text of a file named from the content folder, or throws BadContent when there is none.
  using Reader = std::function<std::string(const std::string& file)>;

  explicit SheetLibrary(Reader read) : read(std::move(read)) {}

  // Every sheet includes the palette without saying so.
  const Sheet& Open(const std::filesystem::path& file);
  // Opens the file that `href` names: beside the one that `from` was written in, else from the content root.
  const Sheet& Open(const std::string& href, const XmlElement& from);

 private:
  const XmlElement& Parse(const std::filesystem::path& file);
  std::filesystem::path Locate(const std::string& href, const XmlElement& from);
  void Merge(const std::filesystem::path& file, Sheet& sheet, std::set<std::filesystem::path>& merged);

  Reader read;
  std::map<std::filesystem::path, XmlElement> files;
  std::map<std::filesystem::path, Sheet> sheets;
};

}  // namespace Art
