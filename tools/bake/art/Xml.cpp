/*
 * Turns XML text into a tree of elements and back into text. GLib's markup parser calls OnOpen,
 * OnText and OnClose in document order, and the three share one Reading, whose stack holds the
 * elements that are still open. Parse drives the parser, turns its errors into BadContent and
 * hands out the single root. The attribute methods rest on Find, and ToText walks the tree
 * recursively.
 */
#include "bake/art/Xml.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <sstream>

#include "engine/base/documents/Node.h"

namespace Art {

namespace {

struct Reading {
  // The stack starts with a nameless element that collects the roots, so even a top-level element
  // has a parent when it closes. With b inside a, the stack grows to three entries and shrinks
  // back to this one, which then has a as its child.
  std::string file;
  std::vector<XmlElement> open = {XmlElement{}};
};

int LineOf(GMarkupParseContext* context) {
  int line = 0;
  int column = 0;
  g_markup_parse_context_get_position(context, &line, &column);
  // The parser has already stepped past the tag, so a tag that ends its line is reported at the start of the next.
  return column <= 1 ? std::max(1, line - 1) : line;
}

void OnOpen(GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* data,
            GError** error) {
  auto& reading = *static_cast<Reading*>(data);
  XmlElement element{.name = name, .file = reading.file, .line = LineOf(context)};
  for (; *keys; ++keys, ++values) {
    // Set would silently replace the earlier value, so a repeated attribute has to be caught
    // before it.
    if (element.Has(*keys)) {
      g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "<%s> has '%s' twice", name, *keys);
      // Setting the error stops the parser, so no OnClose follows for the element that was never
      // pushed.
      return;
    }
    element.Set(*keys, *values);
  }
  reading.open.push_back(std::move(element));
}

void OnClose(GMarkupParseContext*, const char*, void* data, GError**) {
  auto& open = static_cast<Reading*>(data)->open;
  // The element is moved out before the pop destroys its entry; only after the pop is its parent
  // at the back.
  XmlElement element = std::move(open.back());
  open.pop_back();
  open.back().children.push_back(std::move(element));
}

void OnText(GMarkupParseContext*, const char* start, gsize length, void* data, GError**) {
  // GLib's text does not end in a zero, so the length has to go along.
  const std::string text(start, length);
  // Indentation between tags is dropped, but text with anything else in it keeps its surrounding
  // blanks.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  static_cast<Reading*>(data)->open.back().children.push_back({.name = "", .text = text});
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char letter : text) {
    switch (letter) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += letter;
    }
  }
}

void Append(std::string& out, const XmlElement& element) {
  if (element.name.empty()) return AppendEscaped(out, element.text);
  out += "<" + element.name;
  for (const auto& [key, value] : element.attributes) {
    out += " " + key + "=\"";
    AppendEscaped(out, value);
    out += '"';
  }
  out += '>';
  for (const XmlElement& child : element.children) Append(out, child);
  out += "</" + element.name + ">";
}

}  // namespace

XmlElement XmlElement::Parse(const std::string& source, const std::string& file) {
  Reading reading{.file = file};
  const GMarkupParser parser{OnOpen, OnClose, OnText, nullptr, nullptr};
  g_autoptr(GMarkupParseContext) context =
      g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &reading, nullptr);
  g_autoptr(GError) error = nullptr;
  // The second call reports elements that were never closed. It runs only if the first succeeded,
  // so the error is set at most once.
  if (!g_markup_parse_context_parse(context, source.data(), std::ssize(source), &error) ||
      !g_markup_parse_context_end_parse(context, &error)) {
    throw BadContent(fmt::format("{}:{}", file, LineOf(context)), error->message);
  }
  // By now each element has been closed, and only the nameless one is left on the stack.
  auto& roots = reading.open.front().children;
  if (roots.size() != 1) throw BadContent(file + ":1", "there must be one root element");
  return std::move(roots.front());
}

// The pointer leads into the attributes, so a later Set or Take can invalidate it.
const std::string* XmlElement::Find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

std::string XmlElement::Get(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string(fallback);
}

void XmlElement::Set(std::string_view attribute, std::string value) {
  // Removing the old entry keeps each name single; it also moves a changed attribute to the end of
  // the list.
  Take(attribute);
  attributes.emplace_back(attribute, std::move(value));
}

std::string XmlElement::Take(std::string_view attribute) {
  std::string value = Get(attribute);
  std::erase_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
  return value;
}

float XmlElement::Number(std::string_view attribute, float fallback) const {
  // The fallback stands in only for a missing attribute; one that is there but malformed still
  // fails.
  return Has(attribute) ? Numbers(attribute, 1).front() : fallback;
}

std::vector<float> XmlElement::Numbers(std::string_view attribute, size_t count) const {
  std::string value = Get(attribute);
  std::ranges::replace(value, ',', ' ');
  std::istringstream stream(value);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  // The loop stops at the end of the text as well as at a word that is no number, and only eof
  // tells them apart: "1,2" gives two numbers, while "1 2x" stops short at the x.
  if (!stream.eof() || numbers.size() != count) {
    Fail(fmt::format("{}=\"{}\" must be {} number{}", attribute, Get(attribute), count, count == 1 ? "" : "s"));
  }
  return numbers;
}

std::string XmlElement::ToText() const {
  std::string out;
  Append(out, *this);
  return out;
}

void XmlElement::Fail(std::string_view reason) const {
  throw BadContent(fmt::format("{}:{}", file, line), std::string(reason));
}

}  // namespace Art
