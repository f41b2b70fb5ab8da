#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/art/Xml.h"

namespace Art {

using Declarations = std::vector<std::pair<std::string, std::string>>;

// Splits "a: 1; b: 2". `where` is blamed for a malformed text.
Declarations ParseDeclarations(std::string_view text, const XmlElement& where);

// The `--name` values in force at a place in a drawing.
// A hue is a name with a `--name-base`. A variable whose value is a hue stands for it: after `--fur: rose`,
// "fur-dark" means "rose-dark" in classes, var() and url().
class Variables {
 public:
  void Set(const std::string& name, std::string value) { values[name] = std::move(value); }
  // Takes over the other's values for the names that have none here.
  void AddDefaults(const Variables& other) { values.insert(other.values.begin(), other.values.end()); }

  // The name with its first word replaced by the hue that the word stands for, if it stands for one.
  std::string WithHue(const std::string& name) const;

  // For a name that begins with a hue ("rose-flat"), sets `--hue` to it and gives the generic name ("hue-flat").
  // Gives other names back unchanged.
  std::string BindHue(const std::string& name);

  // Replaces every var(--name) in the text.
  std::string Substitute(std::string text, const XmlElement& where) const;

 private:
  bool IsHue(const std::string& word) const { return values.contains(word + "-base"); }

  std::map<std::string, std::string> values;
};

}  // namespace Art
