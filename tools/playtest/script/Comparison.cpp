/*
 * Reads an operator with its value, and later tests actual texts against them. Parse rejects an
 * unknown operator at once, so HoldsFor meets only known ones. It orders the two texts through
 * Order and lets the operator judge the result; only contains goes its own way.
 */
#include "playtest/script/Comparison.h"

#include <compare>
#include <map>

#include "engine/base/Strings.h"
#include "playtest/PlayFailure.h"
#include "playtest/script/Words.h"

namespace Playtest {
namespace {

// The game writes truth values both ways.
std::string_view Spelled(std::string_view text) {
  if (text == "True") return "true";
  return text == "False" ? "false" : text;
}

std::partial_ordering Order(std::string_view left, std::string_view right) {
  const auto leftNumber = Strings::ParseNumber(left);
  const auto rightNumber = Strings::ParseNumber(right);
  // As numbers 10 comes after 9, which by letters it would not.
  if (leftNumber && rightNumber) return *leftNumber <=> *rightNumber;
  // Unordered makes != hold and =, <, <=, > and >= fail.
  if (leftNumber || rightNumber) return std::partial_ordering::unordered;
  return Spelled(left) <=> Spelled(right);
}

}  // namespace

Comparison Comparison::Parse(Words& words) {
  constexpr std::string_view WHAT = "one of = != < <= > >= contains";
  static const std::map<std::string, Operator> OPERATORS = {
      {"=", Operator::Equal},          {"!=", Operator::NotEqual}, {"<", Operator::Less},
      {"<=", Operator::LessOrEqual},   {">", Operator::Greater},   {">=", Operator::GreaterOrEqual},
      {"contains", Operator::Contains}};

  const std::string word = words.Next(WHAT);
  const auto found = OPERATORS.find(word);
  if (found == OPERATORS.end()) throw PlayFailure(WHAT, word);
  // Equality with an empty text is a fair question. The other operators insist on a value; an
  // empty one would make contains hold for any text.
  const bool mayBeEmpty = found->second == Operator::Equal || found->second == Operator::NotEqual;
  return {found->second, mayBeEmpty ? words.RestOrNothing() : words.Rest("a value")};
}

bool Comparison::HoldsFor(std::string_view actual) const {
  const std::partial_ordering order = Order(actual, value);
  switch (op) {
    case Operator::Equal: return std::is_eq(order);
    case Operator::NotEqual: return std::is_neq(order);
    case Operator::Less: return std::is_lt(order);
    case Operator::LessOrEqual: return std::is_lteq(order);
    case Operator::Greater: return std::is_gt(order);
    case Operator::GreaterOrEqual: return std::is_gteq(order);
    // Searches the text as it stands: True does not contain true, though the two are equal under
    // =.
    case Operator::Contains: return actual.find(value) != std::string_view::npos;
  }
  return false;
}

}  // namespace Playtest
