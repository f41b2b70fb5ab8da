/*
 * Turns text into Json values and back, and converts between the kinds a value can hold. Parsing
 * runs nlohmann's event reader over the text while a Builder puts the tree together on a stack of
 * the containers still open. Writing walks the tree recursively and appends to one string. The
 * number readers lean on each other, AsBool on AsInteger and that on AsDouble, so a string with a
 * number in it is converted in one place. The parser's own exceptions leave here as JsonError.
 */
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Strings.h"

namespace {

using Parsed = nlohmann::ordered_json;

// Keeps hostile text from overflowing the stack.
constexpr int DEEPEST_NESTING = 64;
// Takes the place of a depth to ask for a single line without spaces; real depths start at 0.
// nlohmann's dump() reads -1 the same way, so Quote() can pass it on.
constexpr int COMPACT = -1;
constexpr size_t INDENT = 2;

// Builds our values as the parser reads, in one pass. The parser's own tree would look up each member of an object
// among those before it, and its nesting hook looks over a list at the end of each item: both take time with the
// square of the length.
class Builder : public nlohmann::json_sax<Parsed> {
 public:
  // Moves the tree out, so it is good for one call after the parse.
  Json Result() { return std::move(result); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(number_integer_t value) override { return Add(Json(static_cast<int64_t>(value))); }
  // nlohmann reports whole numbers without a minus sign here, so a plain 12 comes this way and
  // still becomes an int64_t. Only those above 9223372036854775807 turn into doubles, at the cost
  // of their last digits.
  bool number_unsigned(number_unsigned_t value) override {
    return Add(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(Json(static_cast<double>(value))); }
  bool string(string_t& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t&) override { throw JsonError("Binary values are not JSON"); }
  bool start_object(size_t) override { return Open(true); }
  // The name comes before its value and waits in the object's own container. A nested value has a
  // container of its own, so its names cannot overwrite this one before Add() uses it.
  bool key(string_t& name) override {
    open.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  // Throwing ends the parse at once. JsonError is no nlohmann exception, so it passes the catch in
  // Parse() untouched.
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
    throw JsonError(error.what());
  }

 private:
  // Past this many members, an object finds a name again by an index.
  static constexpr size_t FEW_MEMBERS = 16;

  // An array or object whose end has not been read yet. An array uses only `items`; `positions`
  // stays empty until an object outgrows FEW_MEMBERS.
  struct Container {
    bool isObject = false;
    Json::Array items;
    Json::Object members;
    std::string key;
    std::unordered_map<std::string, size_t> positions;
  };

  // The check comes before the push: 64 containers may be open at once, and the 65th throws.
  bool Open(bool isObject) {
    // Keeps hostile text from overflowing the stack.
    if (open.size() >= DEEPEST_NESTING) throw JsonError("Nested too deeply");
    open.push_back({.isObject = isObject});
    return true;
  }

  // The container must be off the stack before Add() runs, because Add() puts the value into
  // whatever is then on top: the parent, or `result` when none is left.
  bool Close() {
    Container closed = std::move(open.back());
    open.pop_back();
    return Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
  }

  bool Add(Json value) {
    if (open.empty()) {
      result = std::move(value);
      return true;
    }
    Container& into = open.back();
    if (!into.isObject) {
      into.items.push_back(std::move(value));
      return true;
    }
    // A name given twice keeps its first place and its last value.
    if (Json* same = FindMember(into)) {
      *same = std::move(value);
    } else {
      // The 17th distinct name starts the index: the 16 members before it are entered first, then
      // the new one at position 16.
      if (into.members.size() == FEW_MEMBERS) {
        for (size_t i = 0; i < FEW_MEMBERS; ++i) into.positions[into.members[i].name] = i;
      }
      // This has to come before the push_back: size() is still the new member's position, and the
      // name is copied here before it is moved away below.
      if (into.members.size() >= FEW_MEMBERS) into.positions[into.key] = into.members.size();
      into.members.push_back({std::move(into.key), std::move(value)});
    }
    return true;
  }

  // An empty index means a short object, which is searched one by one. The pointer holds only
  // until `members` grows, so Add() writes through it at once.
  static Json* FindMember(Container& object) {
    if (object.positions.empty()) {
      for (Json::Member& member : object.members) {
        if (member.name == object.key) return &member.value;
      }
      return nullptr;
    }
    const auto found = object.positions.find(object.key);
    return found == object.positions.end() ? nullptr : &object.members[found->second].value;
  }

  std::vector<Container> open;
  Json result;
};

// JSON has no numbers that are not finite; they travel as strings.
std::string NumberText(double number) {
  if (std::isnan(number)) return "\"NaN\"";
  if (std::isinf(number)) return number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  const std::string text = fmt::format("{}", number);
  // Keeps a double a double when it is read again: 1 is formatted as "1" and written as "1.0",
  // while "0.5" and "1e+20" already show what they are.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// Writes both arrays and objects; `writeItem` gets the depth of the item's own contents. Indented
// from depth 0, items stand 2 spaces in and the closing bracket at 0. An empty list stays on one
// line as [] or {}.
template <typename Items, typename WriteItem>
void WriteAll(std::string& out, int depth, std::string_view brackets, const Items& items, WriteItem writeItem) {
  const auto startLine = [&](int level) {
    if (depth != COMPACT && !items.empty()) out += '\n' + std::string(static_cast<size_t>(level) * INDENT, ' ');
  };
  out += brackets.front();
  for (const auto& item : items) {
    // The first item is known by its address, so the loop must go by reference.
    if (&item != &items.front()) out += ',';
    startLine(depth + 1);
    writeItem(item, depth == COMPACT ? COMPACT : depth + 1);
  }
  startLine(depth);
  out += brackets.back();
}

// The found value is cut to 40 characters to keep the message short.
[[noreturn]] void Mismatch(std::string_view expected, const Json& found) {
  throw JsonError(fmt::format("Expected {}, found {:.40}", expected, found.Dump()));
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
// Goes through the shortest text that gives the float back, since widening it directly would bring
// in the digits of its rounding. The widened float is used only if that text does not parse.
Json::Json(float value) : value(Strings::ParseNumber(fmt::format("{}", value)).value_or(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}

// For text of nothing but spaces, find_last_not_of gives npos, npos + 1 wraps to 0, and the parser
// reports the empty text as an error.
Json Json::Parse(std::string_view text) {
  // Saved files are mostly padding, which the parser would take in letter by letter.
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  Builder builder;
  try {
    // The returned flag can be ignored: no callback of the builder returns false, and parse errors
    // throw.
    Parsed::sax_parse(text, &builder);
  } catch (const Parsed::exception& error) {
    throw JsonError(error.what());
  }
  return builder.Result();
}

std::string Json::Quote(std::string_view text) {
  // Bytes that are not valid UTF-8 become the replacement character instead of throwing; other
  // characters beyond ASCII are written as they are.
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
    // Only null and bool are left here, so AsBool() answers from its first line.
    out += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

bool Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  // Just these two spellings count as words. Other strings must hold a whole number, so "0" is
  // false and "yes" throws.
  if (IsString() && (AsString() == "true" || AsString() == "false")) return AsString() == "true";
  return AsInteger() != 0;
}

int64_t Json::AsInteger() const {
  // Answered without a detour through double, which would turn 9007199254740993 into
  // 9007199254740992.
  if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
  const double number = AsDouble();
  // NaN fails the first test, as it differs even from itself; infinity fails the second. INT64_MAX
  // as a double rounds up to 2^63, the first value too large to cast, hence >=.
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

// Searches in order and returns the first match; throws when this is not an object. The pointer
// goes into this value, so it must not outlive it or a change to it.
const Json* Json::Find(std::string_view name) const {
  for (const Member& member : AsObject()) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}
