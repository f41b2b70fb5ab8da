#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace {

using Parsed = nlohmann::ordered_json;

// Keeps hostile text from overflowing the stack.
constexpr int DEEPEST_NESTING = 64;
constexpr int COMPACT = -1;
constexpr size_t INDENT = 2;

Json Convert(const Parsed& parsed) {
  if (parsed.is_boolean()) return Json(parsed.get<bool>());
  if (parsed.is_number_unsigned() && parsed.get<uint64_t>() > INT64_MAX) return Json(parsed.get<double>());
  if (parsed.is_number_integer()) return Json(parsed.get<int64_t>());
  if (parsed.is_number()) return Json(parsed.get<double>());
  if (parsed.is_string()) return Json(parsed.get<std::string>());
  if (parsed.is_array()) {
    Json::Array items;
    for (const Parsed& item : parsed) items.push_back(Convert(item));
    return Json(std::move(items));
  }
  if (parsed.is_object()) {
    Json::Object members;
    for (const auto& member : parsed.items()) members.push_back({member.key(), Convert(member.value())});
    return Json(std::move(members));
  }
  return {};
}

// JSON has no numbers that are not finite; they travel as strings.
std::string NumberText(double number) {
  if (std::isnan(number)) return "\"NaN\"";
  if (std::isinf(number)) return number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  const std::string text = fmt::format("{}", number);
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

template <typename Items, typename WriteItem>
void WriteAll(std::string& out, int depth, std::string_view brackets, const Items& items, WriteItem writeItem) {
  const auto startLine = [&](int level) {
    if (depth != COMPACT && !items.empty()) out += '\n' + std::string(static_cast<size_t>(level) * INDENT, ' ');
  };
  out += brackets.front();
  for (const auto& item : items) {
    if (&item != &items.front()) out += ',';
    startLine(depth + 1);
    writeItem(item, depth == COMPACT ? COMPACT : depth + 1);
  }
  startLine(depth);
  out += brackets.back();
}

[[noreturn]] void Mismatch(std::string_view expected, const Json& found) {
  throw JsonError(fmt::format("Expected {}, found {:.40}", expected, found.Dump()));
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(float value) : value(Strings::ParseNumber(fmt::format("{}", value)).value_or(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}

Json Json::Parse(std::string_view text) {
  const auto limitNesting = [](int depth, Parsed::parse_event_t, Parsed&) {
    if (depth > DEEPEST_NESTING) throw JsonError("Nested too deeply");
    return true;
  };
  // Saved files are mostly padding, which the parser would take in letter by letter.
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  try {
    return Convert(Parsed::parse(text, limitNesting));
  } catch (const Parsed::exception& error) {
    throw JsonError(error.what());
  }
}

std::string Json::Quote(std::string_view text) {
  return Parsed(text).dump(COMPACT, ' ', false, Parsed::error_handler_t::replace);
}

std::string Json::Dump() const {
  std::string text;
  Write(text, COMPACT);
  return text;
}

std::string Json::DumpIndented() const {
  std::string text;
  Write(text, 0);
  return text;
}

void Json::Write(std::string& out, int depth) const {
  if (const auto* items = std::get_if<Array>(&value)) {
    WriteAll(out, depth, "[]", *items, [&](const Json& item, int inner) { item.Write(out, inner); });
  } else if (const auto* members = std::get_if<Object>(&value)) {
    WriteAll(out, depth, "{}", *members, [&](const Member& member, int inner) {
      out += Quote(member.name) + (inner == COMPACT ? ":" : ": ");
      member.value.Write(out, inner);
    });
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    out += Quote(*text);
  } else if (const auto* number = std::get_if<double>(&value)) {
    out += NumberText(*number);
  } else if (const auto* integer = std::get_if<int64_t>(&value)) {
    out += std::to_string(*integer);
  } else {
    out += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

bool Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (IsString() && (AsString() == "true" || AsString() == "false")) return AsString() == "true";
  return AsInteger() != 0;
}

int64_t Json::AsInteger() const {
  if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
  const double number = AsDouble();
  if (number != std::trunc(number) || std::abs(number) >= static_cast<double>(INT64_MAX)) {
    Mismatch("a whole number", *this);
  }
  return static_cast<int64_t>(number);
}

double Json::AsDouble() const {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (const auto number = Strings::ParseNumber(*text)) return *number;
  }
  Mismatch("a number", *this);
}

std::string Json::AsString() const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (IsNull() || std::holds_alternative<Array>(value) || std::holds_alternative<Object>(value)) {
    Mismatch("a string", *this);
  }
  return Dump();
}

const Json::Array& Json::AsArray() const {
  if (const auto* items = std::get_if<Array>(&value)) return *items;
  Mismatch("an array", *this);
}

const Json::Object& Json::AsObject() const {
  if (const auto* members = std::get_if<Object>(&value)) return *members;
  Mismatch("an object", *this);
}

const Json* Json::Find(std::string_view name) const {
  for (const Member& member : AsObject()) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}
