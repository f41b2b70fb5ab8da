#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their members in order. JsonConvert.h turns records into these and back.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json();
  explicit Json(bool value);
  explicit Json(int64_t value);
  explicit Json(double value);
  // Written with a float's own digits: 0.1, not 0.10000000149.
  explicit Json(float value);
  explicit Json(std::string value);
  explicit Json(const char* value);
  explicit Json(Array value);
  explicit Json(Object value);

  // Throws JsonError.
  static Json Parse(std::string_view text);
  // `text` as a JSON string, with its quotes.
  static std::string Quote(std::string_view text);
  std::string Dump() const;
  std::string DumpIndented() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }

  // These convert where the meaning is plain ("12" to 12, 1 to true, 12 to "12") and otherwise throw JsonError.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsDouble() const;
  std::string AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // An object's member, or null when it has none of that name.
  const Json* Find(std::string_view name) const;

 private:
  void Write(std::string& out, int depth) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
  std::string name;
  Json value;
};
