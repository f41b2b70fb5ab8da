#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Art {

// An element of an XML file that remembers where it was written, or (without a name) a run of text.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes = {};
  std::vector<XmlElement> children = {};
  std::string text = {};
  std::string file = {};
  int line = 0;

  // `file` is the name for messages.
  static XmlElement Parse(const std::string& source, const std::string& file);

  const std::string* Find(std::string_view attribute) const;
  bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
  std::string Get(std::string_view attribute, std::string_view fallback = "") const;
  void Set(std::string_view attribute, std::string value);
  // Removes the attribute and gives its value, or "" when there was none.
  std::string Take(std::string_view attribute);

  float Number(std::string_view attribute, float fallback) const;
  // Exactly `count` numbers, parted by blanks or commas.
  std::vector<float> Numbers(std::string_view attribute, size_t count) const;

  std::string ToText() const;

  // Throws BadContent with this element's file and line.
  [[noreturn]] void Fail(std::string_view reason) const;
};

}  // namespace Art
